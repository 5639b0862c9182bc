/*
 * Converts colours to the text of OBJ materials and reads material libraries back into colours.
 * For a reading, one TLeituraDasBibliotecas finds each library, cuts it into lines and remembers
 * the material being defined from its "newmtl" to its "Kd". A material's place in the caller's
 * list indexes the tables, so the result lines up with that list. The order of the libraries
 * matters, since the first definition of a name wins.
 */
#include "files/uMaterialObj.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "files/uArquivoDisco.h"
#include "files/uErroArquivo.h"
#include "files/uNomeDoSistema.h"
#include "files/uTextoObj.h"

namespace {

bool Espaco(char c) { return c == ' ' || c == '\t'; }

std::uint32_t Canal(std::uint32_t cor, int deslocamento) { return (cor >> deslocamento) & 0xFF; }

// The shortest text of valor / 255 with at most three places (always enough) that
// lies less than half a step from it.
void EscreveCanal(std::string& texto, std::uint32_t valor) {
    // For 128 no places give "1" and one or two give 127.5, exactly half a step off and so
    // refused; three give 0.502, which is 128.01 and is taken.
    char numero[8];
    for (int casas = 0;; ++casas) {
        char* fim = std::to_chars(numero, numero + sizeof numero, valor / 255.0, std::chars_format::fixed, casas).ptr;
        double lido = 0;
        std::from_chars(numero, fim, lido);
        if (std::abs(lido * 255 - valor) < 0.5) {
            texto.append(numero, fim);
            return;
        }
    }
}

// A name of a library that stays within the model's folder.
bool NaPasta(std::string_view nome) {
    if (nome.empty() || nome[0] == '/') return false;
    // Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes.
    for (std::size_t inicio = 0; inicio <= nome.size();) {
        const std::size_t fim = std::min(nome.find('/', inicio), nome.size());
        if (nome.substr(inicio, fim - inicio) == "..") return false;
        inicio = fim + 1;
    }
    return true;
}

class TLeituraDasBibliotecas {
public:
    // The names must be in the form NomeDoModelo gives, since "newmtl" names are looked up in that
    // form. Of equal names emplace keeps the first, so a later duplicate's place stays without a
    // colour.
    TLeituraDasBibliotecas(const QString& modelo, const std::vector<std::string>& materiais)
        : pasta_(QFileInfo(modelo).absoluteDir()), cores_(materiais.size()), definido_(materiais.size()) {
        for (std::size_t m = 0; m < materiais.size(); ++m) porNome_.emplace(materiais[m], m);
    }

    // What follows "mtllib" is one file name, spaces and all, when there is such a
    // file; else each of its words is one.
    void Biblioteca(std::string_view nomes) {
        if (Le(nomes)) return;
        for (std::size_t inicio = 0; inicio < nomes.size();) {
            while (inicio < nomes.size() && Espaco(nomes[inicio])) ++inicio;
            std::size_t fim = inicio;
            while (fim < nomes.size() && !Espaco(nomes[fim])) ++fim;
            if (fim > inicio && fim - inicio < nomes.size()) Le(nomes.substr(inicio, fim - inicio));
            inicio = fim;
        }
    }

    std::vector<std::optional<std::uint32_t>> Resultado() && { return std::move(cores_); }

private:
    // Tells whether nome is a file within the folder, not whether it was read: a library that is
    // too large or fails to be read still returns true, so that Biblioteca does not go on to its
    // separate words.
    bool Le(std::string_view nome) {
        if (!NaPasta(nome)) return false;
        const QString caminho = pasta_.filePath(NomeDosBytes(QByteArrayView(nome.data(), static_cast<qsizetype>(nome.size()))));
        const std::filesystem::path noSistema(BytesDoNome(caminho).toStdString());
        std::error_code erro;
        if (!std::filesystem::is_regular_file(noSistema, erro)) return false;
        // Beyond what is read: its colours are left out.
        if (static_cast<qint64>(std::filesystem::file_size(noSistema, erro)) > MaiorBiblioteca - lidos_) return true;
        QByteArray texto;
        try {
            texto = LeArquivo(caminho);
        } catch (const TErroArquivo&) {
            return true;
        }
        // The limit is on the sum: after 10 MiB a library of 7 MiB is left out, yet a later one of
        // 6 MiB is still read.
        lidos_ += texto.size();
        Declaracoes(texto);
        return true;
    }

    void Declaracoes(const QByteArray& texto) {
        const char* p = texto.constData();
        const char* const fimDoTexto = p + texto.size();
        while (p < fimDoTexto) {
            const char* fim = std::find_if(p, fimDoTexto, [](char c) { return c == '\n' || c == '\r'; });
            Declaracao(p, fim);
            p = fim + (fim < fimDoTexto);
        }
        // Without this a "Kd" before the first "newmtl" of the next library would colour the last
        // material of this one.
        material_ = Nenhum;
    }

    // Within one definition a later valid "Kd" replaces an earlier one, and a white one clears it;
    // one that cannot be read changes nothing.
    void Declaracao(const char* c, const char* fim) {
        while (c < fim && Espaco(*c)) ++c;
        const char* depois = std::find_if(c, fim, Espaco);
        const std::string_view comando(c, static_cast<std::size_t>(depois - c));
        if (comando == "newmtl") {
            // Defined again, in this library or a later one: the first stands.
            const auto lugar = porNome_.find(NomeDoModelo(std::string_view(depois, static_cast<std::size_t>(fim - depois))));
            material_ = lugar == porNome_.end() || definido_[lugar->second] ? Nenhum : lugar->second;
            // Marked already at "newmtl", so a later definition cannot supply a colour this one
            // lacks.
            if (material_ != Nenhum) definido_[material_] = true;
        } else if (comando == "Kd" && material_ != Nenhum) {
            // White, many tools' plain material, would not show on the white view: no colour.
            if (const std::optional<std::uint32_t> cor = Kd(depois, fim)) cores_[material_] = cor == 0xFFFFFF ? std::nullopt : cor;
        }
    }

    // One number is a grey; three are red, green and blue.
    static std::optional<std::uint32_t> Kd(const char* c, const char* fim) {
        fim = std::find(c, fim, '#');
        double valores[3] = {};
        int lidos = 0;
        while (true) {
            while (c < fim && Espaco(*c)) ++c;
            if (c == fim) break;
            if (lidos == 3) return std::nullopt;
            if (*c == '+') ++c;
            const auto [depois, erro] = std::from_chars(c, fim, valores[lidos]);
            // A number must end at a blank or at the end, so "0.5x" gives no colour. NaN is
            // refused because clamping would not remove it before the rounding; infinity passes
            // and is clamped.
            if (erro != std::errc() || (depois < fim && !Espaco(*depois)) || std::isnan(valores[lidos])) return std::nullopt;
            c = depois;
            ++lidos;
        }
        // A single 0.5 gives 0x808080; no number at all, or two, gives no colour.
        if (lidos == 1) valores[1] = valores[2] = valores[0];
        else if (lidos != 3) return std::nullopt;
        return CanalDeKd(valores[0]) << 16 | CanalDeKd(valores[1]) << 8 | CanalDeKd(valores[2]);
    }

    static constexpr std::size_t Nenhum = std::size_t(-1);
    const QDir pasta_;
    std::unordered_map<std::string, std::size_t> porNome_;
    std::vector<std::optional<std::uint32_t>> cores_;
    std::vector<bool> definido_;
    std::size_t material_ = Nenhum;  // the one being defined, when the model uses it
    qint64 lidos_ = 0;
};

}  // namespace

std::string NomeDoMaterial(std::uint32_t cor) {
    static constexpr char Digitos[] = "0123456789ABCDEF";
    std::string nome = "cor_";
    for (int deslocamento = 20; deslocamento >= 0; deslocamento -= 4) nome += Digitos[(cor >> deslocamento) & 0xF];
    return nome;
}

std::string ValoresKd(std::uint32_t cor) {
    std::string texto;
    for (const int deslocamento : {16, 8, 0}) {
        if (!texto.empty()) texto += ' ';
        EscreveCanal(texto, Canal(cor, deslocamento));
    }
    return texto;
}

// Rounds to the nearest: 0.5 is 127.5 and gives 128. The value must not be NaN, which Kd has
// already refused.
std::uint32_t CanalDeKd(double valor) { return static_cast<std::uint32_t>(std::lround(std::clamp(valor, 0.0, 1.0) * 255)); }

// The result has one entry for each name in materiais, in the same order. Without materials no
// library is opened.
std::vector<std::optional<std::uint32_t>> CoresDosMateriais(const QString& modelo,
                                                            const std::vector<std::string>& bibliotecas,
                                                            const std::vector<std::string>& materiais) {
    TLeituraDasBibliotecas leitura(modelo, materiais);
    if (!materiais.empty())
        for (const std::string& biblioteca : bibliotecas) leitura.Biblioteca(biblioteca);
    return std::move(leitura).Resultado();
}
