// Writing the display file as an OBJ model.
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "curves/uBezier.h"
#include "curves/uSpline.h"
#include "curves/uSuperficie.h"
#include "model/UPonto.h"
#include "model/uObjeto3d.h"
#include "model/uPoligono.h"
#include "model/uReta.h"
#include "files/uArquivoDisco.h"
#include "files/uArquivoObj.h"
#include "files/uLigacao.h"
#include "files/uMaterialObj.h"
#include "files/uNomeDoSistema.h"
#include "viewing/uClasse.h"

namespace {

// The colour an object's material stands for: its line colour, else its fill.
std::optional<std::uint32_t> CorDoObjeto(const TObjeto& objeto) {
    return objeto.Aparencia.Traco ? objeto.Aparencia.Traco : objeto.Aparencia.Preenchimento;
}

// The material library of a model with colours: one material per colour, in the
// order they are first used, and one of no colour for what follows a coloured
// object without one (a material stays in use until the next).
class TBibliotecaGravada {
public:
    static constexpr const char* SemCor = "sem_cor";

    // The material to name before an object of colour cor, if it is not the one in use.
    std::optional<std::string> Usa(std::optional<std::uint32_t> cor) {
        if (cor == emUso_) return std::nullopt;
        emUso_ = cor;
        if (!cor) {
            if (!semCor_) texto_ += std::string("newmtl ") + SemCor + "\n";
            semCor_ = true;
            return SemCor;
        }
        if (std::find(cores_.begin(), cores_.end(), *cor) == cores_.end()) {
            cores_.push_back(*cor);
            texto_ += "newmtl " + NomeDoMaterial(*cor) + "\nKd " + ValoresKd(*cor) + "\n";
        }
        return NomeDoMaterial(*cor);
    }

    QByteArray Texto() const { return QByteArray::fromStdString(texto_); }

private:
    std::string texto_ = "# QTZ8270\n";
    std::vector<std::uint32_t> cores_;
    std::optional<std::uint32_t> emUso_;
    bool semCor_ = false;
};

class TEscritorObj {
public:
    // With a library, its name is given and each object names its material.
    TEscritorObj(const QString& caminho, double distancia, TBibliotecaGravada* biblioteca, const QString& nomeDaBiblioteca)
        : caminho_(caminho), distancia_(distancia), biblioteca_(biblioteca) {
        texto_ = "# QTZ8270\n";
        if (biblioteca_) texto_ += "mtllib " + BytesDoNome(nomeDaBiblioteca).toStdString() + "\n";
    }

    void Escreve(const TObjeto& objeto, int slot) {
        slot_ = slot;
        objeto_ = &objeto;
        texto_ += "o " + NomeDoObjeto(objeto, slot) + "\n";
        if (biblioteca_)
            if (const std::optional<std::string> material = biblioteca_->Usa(CorDoObjeto(objeto)))
                texto_ += "usemtl " + *material + "\n";
        const int primeiro = proximoVertice_;
        switch (ClasseDe(objeto)) {
            case TClasse::Ponto: {
                Vertice(static_cast<const TPonto&>(objeto));
                Elemento("p", primeiro, 1);
                break;
            }
            case TClasse::Reta: {
                const auto& reta = static_cast<const TReta&>(objeto);
                Vertice(reta.PontoInicial);
                Vertice(reta.PontoFinal);
                Elemento("l", primeiro, 2);
                break;
            }
            case TClasse::Poligono: {
                // A polygon of two vertices is drawn as one segment, of one as a dot.
                const int n = Vertices(static_cast<const TObjetoPontos&>(objeto));
                if (n > 0) Elemento(n >= 3 ? "f" : n == 2 ? "l" : "p", primeiro, n);
                break;
            }
            case TClasse::Bezier: {
                // The curve follows its first four control points.
                if (Vertices(static_cast<const TObjetoPontos&>(objeto)) >= 4)
                    Curva("bezier", "curv 0 1", primeiro, 4, {0, 1});
                break;
            }
            case TClasse::Spline: {
                // Uniform knots 0, 1, …, n + 3; the curve runs over [3, n].
                const int n = Vertices(static_cast<const TObjetoPontos&>(objeto));
                if (n >= 4) Curva("bspline", "curv 3 " + std::to_string(n), primeiro, n, Nos(n + 4));
                break;
            }
            case TClasse::WireFrame: WireFrame(static_cast<const TObjeto3d&>(objeto), primeiro); break;
            case TClasse::Superficie: Superficie(static_cast<const TSuperficie&>(objeto), primeiro); break;
            case TClasse::Outra: break;  // no statement stands for it
        }
    }

    QByteArray Texto() const { return QByteArray::fromStdString(texto_); }

private:
    // A name on one line, without the spaces around it; an object without one is
    // called by its slot.
    static std::string NomeDoObjeto(const TObjeto& objeto, int slot) {
        QString nome = QString::fromStdString(objeto.Nome);
        for (QChar& c : nome)
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
        nome = nome.trimmed();
        return nome.isEmpty() ? "objeto " + std::to_string(slot) : nome.toStdString();
    }

    void Numero(double valor) {
        if (!std::isfinite(valor))
            RecusaGravacao(caminho_, QStringLiteral("o objeto %1 (\"%2\") tem uma coordenada que não é um número finito, "
                                                    "que o formato OBJ não tem como escrever")
                                         .arg(slot_)
                                         .arg(QString::fromStdString(objeto_->Nome)));
        char numero[32];
        const auto [fim, erro] = std::to_chars(numero, numero + sizeof numero, valor);  // shortest exact text
        texto_ += ' ';
        texto_.append(numero, fim);
    }

    void Vertice(double x, double y, double z) {
        texto_ += 'v';
        Numero(x);
        Numero(y);
        Numero(z - distancia_);
        texto_ += '\n';
        ++proximoVertice_;
    }
    void Vertice(const TPonto& ponto) { Vertice(ponto.X, ponto.Y, ponto.Z); }
    void Vertice(const TMatriz& pontos, int linha) {
        Vertice(pontos.ObterElemento(linha, 1), pontos.ObterElemento(linha, 2), pontos.ObterElemento(linha, 3));
    }

    int Vertices(const TObjetoPontos& objeto) {
        for (int i = 1; i <= objeto.NumPontos(); ++i) Vertice(objeto.ObterPonto(i));
        return objeto.NumPontos();
    }

    // A statement over n consecutive vertices from the first.
    void Elemento(const std::string& comando, int primeiro, int n) {
        texto_ += comando;
        for (int v = primeiro; v < primeiro + n; ++v) texto_ += ' ' + std::to_string(v);
        texto_ += '\n';
    }

    static std::vector<int> Nos(int quantidade) {
        std::vector<int> nos(static_cast<std::size_t>(quantidade));
        for (int i = 0; i < quantidade; ++i) nos[static_cast<std::size_t>(i)] = i;
        return nos;
    }

    void Parametros(char direcao, const std::vector<int>& nos) {
        texto_ += std::string("parm ") + direcao;
        for (const int no : nos) texto_ += ' ' + std::to_string(no);
        texto_ += '\n';
    }

    void Curva(const std::string& tipo, const std::string& curva, int primeiro, int n, const std::vector<int>& nos) {
        texto_ += "cstype " + tipo + "\ndeg 3\n";
        Elemento(curva, primeiro, n);
        Parametros('u', nos);
        texto_ += "end\n";
    }

    // Each link as a line, those that the drawing skips left out.
    void WireFrame(const TObjeto3d& objeto, int primeiro) {
        const int n = objeto.QuantidadeVertices();
        for (int i = 1; i <= n; ++i) Vertice(objeto.MatrizVertices, i);
        for (int i = 1; i <= n; ++i) {
            const TMatriz ligacoes = objeto.ObterLigacoes(i);
            for (int j = 1; j <= ligacoes.Colunas(); ++j)
                if (const auto v = VerticeDaLigacao(ligacoes.ObterElemento(1, j), n))
                    texto_ += "l " + std::to_string(primeiro + i - 1) + ' ' + std::to_string(primeiro + *v - 1) + '\n';
        }
    }

    // Control point k lies in grid row (k − 1) / 4 and column (k − 1) % 4; the
    // columns are the file's first direction, the one that varies fastest.
    void Superficie(const TSuperficie& superficie, int primeiro) {
        for (int k = 1; k <= TSuperficie::NumPontosControle; ++k) Vertice(superficie.MatrizPontos, k);
        texto_ += "cstype bspline\ndeg 3 3\n";
        Elemento("surf 3 4 3 4", primeiro, TSuperficie::NumPontosControle);
        Parametros('u', Nos(8));
        Parametros('v', Nos(8));
        texto_ += "end\n";
    }

    const QString& caminho_;
    double distancia_;
    TBibliotecaGravada* biblioteca_;
    std::string texto_;
    int proximoVertice_ = 1;
    int slot_ = 0;
    const TObjeto* objeto_ = nullptr;
};

// The library beside the model, of its name: "cena.obj" has "cena.mtl" (and
// "x.mtl", which would be itself, "x.mtl.mtl").
QString CaminhoDaBiblioteca(const QString& caminho) {
    const QFileInfo modelo(caminho);
    const bool mtl = modelo.suffix().compare(QStringLiteral("mtl"), Qt::CaseInsensitive) == 0;
    return modelo.dir().filePath((mtl ? modelo.fileName() : modelo.completeBaseName()) + QStringLiteral(".mtl"));
}

}  // namespace

void GravaObj(const QString& caminho, const TCena& cena) {
    bool comCores = false;
    for (int slot = 1; slot <= cena.NumObjetos() && !comCores; ++slot) comCores = CorDoObjeto(cena.DisplayFile(slot)).has_value();
    const QString caminhoDaBiblioteca = comCores ? CaminhoDaBiblioteca(caminho) : QString();
    TBibliotecaGravada biblioteca;
    TEscritorObj escritor(caminho, cena.Distancia, comCores ? &biblioteca : nullptr, QFileInfo(caminhoDaBiblioteca).fileName());
    for (int slot = 1; slot <= cena.NumObjetos(); ++slot) escritor.Escreve(cena.DisplayFile(slot), slot);
    if (!comCores) return GravaArquivo(caminho, escritor.Texto());
    const QByteArray modelo = escritor.Texto(), materiais = biblioteca.Texto();
    const TArquivoNovo arquivos[] = {{caminhoDaBiblioteca, materiais}, {caminho, modelo}};
    GravaArquivos(arquivos);
}
