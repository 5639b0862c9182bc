#pragma once
#include <array>
#include <optional>
#include <string_view>

// The kinds of object a display file holds. Code that treats the kinds differently
// switches on this without a default, so that the compiler names every place a new
// kind must be handled; what is only a name of a kind is read from Classes.
enum class TClasse { Ponto, Reta, Poligono, Bezier, Spline, WireFrame, Superficie, Outra };

// How each kind is named: Nome where the program names the kind itself (the entry
// dialog's chosen kind, the scene file's "classe"), Tipo the tag that its constructor
// sets and the display-file list shows, empty for the kinds that set none.
struct TDescricaoClasse {
    TClasse Classe;
    const char* Nome;
    const char* Tipo;
};

// Every kind but Outra, in the order the entry dialog's tabs show them.
inline constexpr std::array<TDescricaoClasse, 7> Classes{{
    {TClasse::Ponto, "Ponto", "Ponto"},
    {TClasse::Reta, "Reta", "Reta"},
    {TClasse::Poligono, "Poligono", "Poligono"},
    {TClasse::Bezier, "Bezier", "Bezier"},
    {TClasse::Spline, "Spline", "Spline"},
    {TClasse::WireFrame, "WireFrame", ""},
    {TClasse::Superficie, "Superficie", ""},
}};

// Outra has neither name nor tag: both are empty.
constexpr const char* NomeDaClasse(TClasse classe) {
    for (const TDescricaoClasse& descricao : Classes)
        if (descricao.Classe == classe) return descricao.Nome;
    return "";
}

constexpr const char* TipoDaClasse(TClasse classe) {
    for (const TDescricaoClasse& descricao : Classes)
        if (descricao.Classe == classe) return descricao.Tipo;
    return "";
}

// The kind of that Nome; none for a name no kind has.
constexpr std::optional<TClasse> ClasseDoNome(std::string_view nome) {
    for (const TDescricaoClasse& descricao : Classes)
        if (descricao.Nome == nome) return descricao.Classe;
    return std::nullopt;
}
