/*
 * Builds a new object from the texts of the entry dialog. PedeObjeto shows the dialog and calls
 * MontaObjeto, which chooses a builder by the kind of the tab; each text passes through a
 * TLeituraCoordenadas, so a derived reader can change how texts become numbers without touching
 * the builders. A conversion error leaves by exception, and the unique_ptr holding the partly
 * built object frees it on the way out.
 */
#include "ui/uIncluirObjeto.h"

#include <array>
#include <stdexcept>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "platform/uMensagem.h"
#include "ui/uConversao.h"
#include "ui/uFormIncluirObjetos.h"
#include "viewing/uCena.h"

namespace {

// The three texts of a point converted in order, so that the first bad one is
// reported; whole numbers unless reais.
std::array<double, 3> Converte(const TLeituraCoordenadas& leitura, TClasse pagina, int ponto,
                               const TFormIncluir::TTextosPonto& textos, bool reais = false) {
    // Each text is handed over with its tab, point and axis, so that a derived reader knows which
    // cell it is converting.
    std::array<double, 3> numeros{};
    for (int eixo = 0; eixo < 3; ++eixo) {
        const TCampoCoordenada campo{pagina, ponto, eixo};
        const QString& texto = textos[static_cast<std::size_t>(eixo)];
        numeros[static_cast<std::size_t>(eixo)] = reais ? leitura.Real(campo, texto) : leitura.Inteiro(campo, texto);
    }
    return numeros;
}

// Rows whose X cell is empty are left out.
bool Preenchida(const TFormIncluir::TTextosPonto& linha) { return !linha[0].isEmpty(); }

// The rows of the grid (only the filled ones unless todasAsLinhas), in order, as
// points with whole coordinates.
template <class TObjetoDePontos>
std::unique_ptr<TObjeto> ComPontos(std::string nome, const TFormIncluir& dialogo, const TLeituraCoordenadas& leitura,
                                   TClasse pagina, bool todasAsLinhas) {
    // Held as the concrete type while it is filled, because the points are added through that
    // type, and returned as a TObjeto.
    auto objeto = std::make_unique<TObjetoDePontos>(std::move(nome));
    int linha = 0;
    for (const auto& textos : dialogo.LinhasGrade(pagina)) {
        // With todasAsLinhas an empty row is not skipped: its texts go to the conversion like the
        // others.
        if (todasAsLinhas || Preenchida(textos)) {
            const auto [x, y, z] = Converte(leitura, pagina, linha, textos);
            // The point is added at the origin and then overwritten in place. ObterPonto counts
            // from 1, so NumPontos() is the number of the one just added.
            objeto->AdicionarPonto(0, 0, 0);
            TPonto& ponto = objeto->ObterPonto(objeto->NumPontos());
            ponto.X = x;
            ponto.Y = y;
            ponto.Z = z;
        }
        // Skipped rows count too, so the reader is given the grid's row: with rows 0 and 2 filled,
        // the object's second point is still read as row 2.
        ++linha;
    }
    return objeto;
}

std::unique_ptr<TObjeto> WireFrame(std::string nome, const TFormIncluir& dialogo, const TLeituraCoordenadas& leitura) {
    auto objeto = std::make_unique<TObjeto3d>(std::move(nome), dialogo.NumVertices());
    // A copy, so the conversions below leave the dialog's own table as it was typed.
    TTabelaVertices tabela = dialogo.Vertices();
    // Vertices are numbered from 1 and the table from 0: vertex k is record k − 1. NumVertices()
    // must not exceed the table's size.
    for (int k = 1; k <= dialogo.NumVertices(); ++k) {
        TVertice& vertice = tabela[static_cast<std::size_t>(k - 1)];
        vertice = leitura.Vertice(vertice);
        // Has to follow the reader's Vertice, whose result replaces the whole record and would
        // wipe out the exact values.
        dialogo.AplicaVerticesExatos(k, vertice);
    }
    objeto->CarregarVertices(tabela);
    return objeto;
}

std::unique_ptr<TObjeto> Superficie(std::string nome, const TFormIncluir& dialogo, const TLeituraCoordenadas& leitura) {
    auto superficie = std::make_unique<TSuperficie>(std::move(nome));
    // The row number is the control point's number, so a skipped row leaves that
    // point at the origin. The cells take fractions: "Copiar" writes them.
    int numero = 0;
    // DefinirPonto takes the number from 1, while the reader gets the row from 0: the third row is
    // control point 3 and row 2.
    for (const auto& linha : dialogo.LinhasGrade(TClasse::Superficie)) {
        ++numero;
        if (Preenchida(linha)) {
            const auto [x, y, z] = Converte(leitura, TClasse::Superficie, numero - 1, linha, true);
            superficie->DefinirPonto(numero, x, y, z);
        }
    }
    return superficie;
}

}  // namespace

// The whole number is widened to double, so that both readings fit the same array in Converte.
double TLeituraCoordenadas::Inteiro(const TCampoCoordenada&, const QString& texto) const { return StrToInt(texto); }

double TLeituraCoordenadas::Real(const TCampoCoordenada&, const QString& texto) const { return StrToFloat(texto); }

TVertice TLeituraCoordenadas::Vertice(const TVertice& registro) const { return registro; }

std::unique_ptr<TObjeto> MontaObjeto(const TFormIncluir& dialogo, const TLeituraCoordenadas& leitura) {
    std::string nome = dialogo.NomeObjeto().toStdString();
    const TClasse classe = dialogo.ClasseObjeto();
    switch (classe) {
        case TClasse::Ponto: {
            const auto [x, y, z] = Converte(leitura, classe, 0, dialogo.CoordenadasPonto());
            return std::make_unique<TPonto>(nome, x, y, z);
        }
        case TClasse::Reta: {
            // The line's start is read as point 0 and its end as point 1; both end points are
            // given the line's own name.
            const auto [inicial, final] = dialogo.CoordenadasReta();
            const auto [x1, y1, z1] = Converte(leitura, classe, 0, inicial);
            const auto [x2, y2, z2] = Converte(leitura, classe, 1, final);
            return std::make_unique<TReta>(nome, TPonto(nome, x1, y1, z1), TPonto(nome, x2, y2, z2));
        }
        // Only the Bézier curve takes every row; polygons and splines leave out those whose X is
        // empty.
        case TClasse::Poligono: return ComPontos<TPoligono>(std::move(nome), dialogo, leitura, classe, false);
        case TClasse::Bezier: return ComPontos<TBezier>(std::move(nome), dialogo, leitura, classe, true);
        case TClasse::Spline: return ComPontos<TSpline>(std::move(nome), dialogo, leitura, classe, false);
        case TClasse::WireFrame: return WireFrame(std::move(nome), dialogo, leitura);
        case TClasse::Superficie: return Superficie(std::move(nome), dialogo, leitura);
        case TClasse::Outra: break;  // no tab makes another kind
    }
    // A std::logic_error, since no user input leads here; PedeObjeto handles only TErroConversao
    // and lets this one through.
    throw std::logic_error("MontaObjeto: classe sem aba");
}

std::unique_ptr<TObjeto> PedeObjeto(const TCena& cena, TFormIncluir& dialogo) {
    // The list is refreshed before exec(), which returns only once the dialog is closed.
    dialogo.AtualizaListaSuperficies();
    dialogo.exec();
    if (!dialogo.Confirmado()) return nullptr;
    std::unique_ptr<TObjeto> objeto;
    try {
        objeto = MontaObjeto(dialogo);
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return nullptr;
    }
    // Done here and not in MontaObjeto, whose other callers get the coordinates just as read. With
    // Distancia 100, a point typed with Z 5 ends up at 105.
    objeto->Transladar(0, 0, cena.Distancia);
    return objeto;
}
