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

using TGrade = TFormIncluir::TGrade;

// The three texts converted in order, so that the first bad one is reported.
template <class TNumero, class TConversao>
std::array<TNumero, 3> Converte(const TFormIncluir::TTextosPonto& textos, TConversao conversao) {
    std::array<TNumero, 3> numeros{};
    for (std::size_t i = 0; i < 3; ++i) numeros[i] = conversao(textos[i]);
    return numeros;
}

std::array<int, 3> Inteiros(const TFormIncluir::TTextosPonto& textos) { return Converte<int>(textos, StrToInt); }
std::array<double, 3> Reais(const TFormIncluir::TTextosPonto& textos) { return Converte<double>(textos, StrToFloat); }

// Rows whose X cell is empty are left out.
bool Preenchida(const TFormIncluir::TTextosPonto& linha) { return !linha[0].isEmpty(); }

// The rows of the grid (only the filled ones unless todasAsLinhas), in order, as
// points with whole coordinates.
template <class TObjetoDePontos>
std::unique_ptr<TObjeto> ComPontos(std::string nome, const TFormIncluir& dialogo, TGrade grade, bool todasAsLinhas) {
    auto objeto = std::make_unique<TObjetoDePontos>(std::move(nome));
    for (const auto& linha : dialogo.LinhasGrade(grade))
        if (todasAsLinhas || Preenchida(linha)) {
            const auto [x, y, z] = Inteiros(linha);
            objeto->AdicionarPonto(x, y, z);
        }
    return objeto;
}

std::unique_ptr<TObjeto> Superficie(std::string nome, const TFormIncluir& dialogo) {
    auto superficie = std::make_unique<TSuperficie>(std::move(nome));
    // The row number is the control point's number, so a skipped row leaves that
    // point at the origin. The cells take fractions: "Copiar" writes them.
    int numero = 0;
    for (const auto& linha : dialogo.LinhasGrade(TGrade::Superficie)) {
        ++numero;
        if (Preenchida(linha)) {
            const auto [x, y, z] = Reais(linha);
            superficie->DefinirPonto(numero, x, y, z);
        }
    }
    return superficie;
}

}  // namespace

std::unique_ptr<TObjeto> MontaObjeto(const TFormIncluir& dialogo) {
    std::string nome = dialogo.NomeObjeto().toStdString();
    switch (dialogo.ClasseObjeto()) {
        case TClasse::Ponto: {
            const auto [x, y, z] = Inteiros(dialogo.CoordenadasPonto());
            return std::make_unique<TPonto>(nome, x, y, z);
        }
        case TClasse::Reta: {
            const auto [inicial, final] = dialogo.CoordenadasReta();
            const auto [x1, y1, z1] = Inteiros(inicial);
            const auto [x2, y2, z2] = Inteiros(final);
            return std::make_unique<TReta>(nome, TPonto(nome, x1, y1, z1), TPonto(nome, x2, y2, z2));
        }
        case TClasse::Poligono: return ComPontos<TPoligono>(std::move(nome), dialogo, TGrade::Poligono, false);
        case TClasse::Bezier: return ComPontos<TBezier>(std::move(nome), dialogo, TGrade::Bezier, true);
        case TClasse::Spline: return ComPontos<TSpline>(std::move(nome), dialogo, TGrade::Spline, false);
        case TClasse::WireFrame: {
            auto objeto = std::make_unique<TObjeto3d>(std::move(nome), dialogo.NumVertices());
            objeto->CarregarVertices(dialogo.Vertices());
            return objeto;
        }
        case TClasse::Superficie: return Superficie(std::move(nome), dialogo);
        case TClasse::Outra: break;  // no tab makes another kind
    }
    throw std::logic_error("MontaObjeto: classe sem aba");
}

bool IncluiObjeto(TCena& cena, TFormIncluir& dialogo) {
    dialogo.AtualizaListaSuperficies();
    dialogo.exec();
    if (!dialogo.Confirmado()) return false;
    std::unique_ptr<TObjeto> objeto;
    try {
        objeto = MontaObjeto(dialogo);
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return false;
    }
    objeto->Transladar(0, 0, cena.Distancia);
    cena.Adicionar(std::move(objeto));
    return true;
}
