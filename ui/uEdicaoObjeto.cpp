/*
 * Turns an object of the scene into the texts of the entry dialog and, once confirmed with a
 * change, into a new object. TEdicao reads the object in its constructor, keeping the exact scene
 * coordinate beside each shown text, and Preenche hands the texts to the dialog. After the dialog
 * closes, Inalterado compares its texts with the kept ones, and MontaObjeto gets the same TEdicao
 * as its reader of coordinates. The shift distancia_ comes off Z on the way in and goes back on
 * the way out.
 */
#include "ui/uEdicaoObjeto.h"

#include <vector>

#include "curves/uSuperficie.h"
#include "model/uObjeto3d.h"
#include "model/uObjetoPontos.h"
#include "model/uReta.h"
#include "platform/uMensagem.h"
#include "ui/uConversao.h"
#include "ui/uFormIncluirObjetos.h"
#include "ui/uFormatacao.h"
#include "ui/uIncluirObjeto.h"
#include "viewing/uCena.h"

namespace {

using TTextosPonto = TFormIncluir::TTextosPonto;

constexpr int EixoZ = 2;

// A field as the edit filled it: its text, and the exact coordinate behind it.
struct TCampoPreenchido {
    TCampoCoordenada Campo;
    QString Texto;
    // In scene coordinates, the shift in depth included, whereas Texto shows it without.
    double Valor;
};

// The dialog filled with one object, and the reading that gives its coordinates
// back exactly wherever their texts were left alone.
class TEdicao : public TLeituraCoordenadas {
public:
    // classe_ and distancia_ must be set before Le runs, which picks its cast and the shown Z by
    // them.
    TEdicao(const TObjeto& objeto, TClasse classe, double distancia) : classe_(classe), distancia_(distancia) {
        nome_ = QString::fromStdString(objeto.Nome);
        Le(objeto);
    }

    bool Cabe() const { return cabe_; }

    void Preenche(TFormIncluir& dialogo) const {
        dialogo.MostraObjeto(nome_, classe_);
        switch (classe_) {
            case TClasse::Ponto: dialogo.DefineCoordenadasPonto(linhas_.at(0)); break;
            case TClasse::Reta: dialogo.DefineCoordenadasReta({linhas_.at(0), linhas_.at(1)}); break;
            case TClasse::Poligono:
            case TClasse::Bezier:
            case TClasse::Spline:
            case TClasse::Superficie: dialogo.DefineLinhasGrade(classe_, linhas_); break;
            case TClasse::WireFrame: dialogo.CarregaVertices(mostrados_, vertices_); break;
            case TClasse::Outra: break;
        }
    }

    // Whether the confirmed dialog still shows exactly what the edit put in it.
    bool Inalterado(const TFormIncluir& dialogo) const {
        if (dialogo.ClasseObjeto() != classe_ || dialogo.NomeObjeto() != nome_) return false;
        if (classe_ == TClasse::WireFrame) return dialogo.VerticesIntactos();
        const std::vector<TTextosPonto> agora = Textos(dialogo);
        // The grid may have more rows than the object has points. With 3 points, rows 0 to 2 must
        // match their texts and the later ones must be empty, so a point typed into a spare row
        // counts as a change.
        for (std::size_t r = 0; r < agora.size(); ++r)
            if (agora[r] != (r < linhas_.size() ? linhas_[r] : TTextosPonto{})) return false;
        return true;
    }

    double Inteiro(const TCampoCoordenada& campo, const QString& texto) const override {
        // The kept value already includes the shift, so Desloca must not be applied to it.
        // Skipping the conversion also lets an untouched 2.5 through in a whole-number field.
        if (const TCampoPreenchido* preenchido = Intacto(campo, texto)) return preenchido->Valor;
        return Desloca(campo, StrToInt(texto));
    }
    double Real(const TCampoCoordenada& campo, const QString& texto) const override {
        if (const TCampoPreenchido* preenchido = Intacto(campo, texto)) return preenchido->Valor;
        return Desloca(campo, StrToFloat(texto));
    }
    TVertice Vertice(const TVertice& registro) const override {
        TVertice deslocado = registro;  // typed in the dialog: shifted as adding shifts it
        deslocado.X += 0;
        deslocado.Y += 0;
        deslocado.Z += distancia_;
        return deslocado;
    }

private:
    std::vector<TTextosPonto> Textos(const TFormIncluir& dialogo) const {
        switch (classe_) {
            case TClasse::Ponto: return {dialogo.CoordenadasPonto()};
            case TClasse::Reta: {
                const auto [inicial, final] = dialogo.CoordenadasReta();
                return {inicial, final};
            }
            // LinhasGrade throws for a kind without a grid, so Inalterado has to deal with
            // WireFrame before calling this.
            default: return dialogo.LinhasGrade(classe_);
        }
    }

    // As adding shifts what was typed: every coordinate by (0, 0, Distancia).
    double Desloca(const TCampoCoordenada& campo, double digitado) const {
        return digitado + (campo.Eixo == EixoZ ? distancia_ : 0.0);
    }

    const TCampoPreenchido* Intacto(const TCampoCoordenada& campo, const QString& texto) const {
        // Texts are compared as strings: retyping the same text keeps the exact value, while 5.0
        // in place of 5 is converted anew. A row that the filling left blank has no entry and is
        // read as typed.
        for (const TCampoPreenchido& preenchido : campos_)
            if (preenchido.Campo == campo) return preenchido.Texto == texto ? &preenchido : nullptr;
        return nullptr;
    }

    void AcrescentaPonto(double x, double y, double z) {
        // Counts from 0 and is taken before the row is appended: for a line, 0 is the initial
        // point and 1 the final one.
        const int ponto = static_cast<int>(linhas_.size());
        TTextosPonto textos;
        const double valores[3] = {x, y, z};
        for (int eixo = 0; eixo < 3; ++eixo) {
            const double valor = valores[eixo];
            // With distancia_ at 100, a scene Z of 130 shows as 30. Left alone it gives back 130;
            // edited to 40 it becomes 140 through Desloca.
            const double mostrado = eixo == EixoZ ? valor - distancia_ : valor;
            textos[static_cast<std::size_t>(eixo)] = FormataGeral(mostrado);
            campos_.push_back({{classe_, ponto, eixo}, textos[static_cast<std::size_t>(eixo)], valor});
        }
        linhas_.push_back(textos);
    }

    void Le(const TObjeto& objeto) {
        // static_cast checks nothing at run time, so classe_ has to be the object's real kind.
        switch (classe_) {
            case TClasse::Ponto: {
                const auto& ponto = static_cast<const TPonto&>(objeto);
                AcrescentaPonto(ponto.X, ponto.Y, ponto.Z);
                break;
            }
            case TClasse::Reta: {
                const auto& reta = static_cast<const TReta&>(objeto);
                AcrescentaPonto(reta.PontoInicial.X, reta.PontoInicial.Y, reta.PontoInicial.Z);
                AcrescentaPonto(reta.PontoFinal.X, reta.PontoFinal.Y, reta.PontoFinal.Z);
                break;
            }
            case TClasse::Poligono:
            case TClasse::Bezier:
            case TClasse::Spline: LePontos(static_cast<const TObjetoPontos&>(objeto)); break;
            case TClasse::Superficie: LeMatriz(static_cast<const TSuperficie&>(objeto).MatrizPontos); break;
            case TClasse::WireFrame: LeWireFrame(static_cast<const TObjeto3d&>(objeto)); break;
            case TClasse::Outra: cabe_ = false; break;
        }
    }

    void LePontos(const TObjetoPontos& objeto) {
        // A Bézier curve reads every row of its grid, the others only the filled ones.
        const int linhas = classe_ == TClasse::Bezier ? 4 : 10;
        // A Bézier curve of 5 points clears cabe_ and no row is read; EditaObjeto then stops
        // before Preenche, which needs the rows.
        cabe_ = objeto.NumPontos() <= linhas;
        for (int i = 1; cabe_ && i <= objeto.NumPontos(); ++i) {
            const TPonto& p = objeto.ObterPonto(i);
            AcrescentaPonto(p.X, p.Y, p.Z);
        }
    }

    void LeMatriz(const TMatriz& pontos) {
        for (int i = 1; i <= pontos.Linhas(); ++i)
            AcrescentaPonto(pontos.ObterElemento(i, 1), pontos.ObterElemento(i, 2), pontos.ObterElemento(i, 3));
    }

    void LeWireFrame(const TObjeto3d& objeto) {
        const int n = objeto.QuantidadeVertices();
        const TMatriz& l = objeto.MatrizLigacoes;
        cabe_ = n <= TObjeto3d::MaxVertices;
        for (int i = 1; cabe_ && i <= n; ++i) {
            double ligacoes[TObjeto3d::MaxLigacoes] = {};
            for (int j = 1; j <= l.Colunas(); ++j) {
                // Fewer columns than MaxLigacoes leave the remaining links at 0. A nonzero link
                // beyond it clears cabe_, which stays false over the later columns and ends the
                // outer loop before the next vertex.
                if (j <= TObjeto3d::MaxLigacoes)
                    ligacoes[j - 1] = l.ObterElemento(i, j);
                else
                    cabe_ = cabe_ && l.ObterElemento(i, j) == 0;  // a record holds no more links
            }
            const TMatriz& v = objeto.MatrizVertices;
            const TVertice exato{v.ObterElemento(i, 1), v.ObterElemento(i, 2), v.ObterElemento(i, 3),
                                 ligacoes[0], ligacoes[1], ligacoes[2], ligacoes[3], ligacoes[4], ligacoes[5]};
            vertices_.push_back(exato);
            TVertice mostrado = exato;
            mostrado.Z -= distancia_;
            mostrados_.push_back(mostrado);
        }
    }

    TClasse classe_;
    double distancia_;
    QString nome_;
    bool cabe_ = true;
    std::vector<TTextosPonto> linhas_;   // what the fields show, point by point
    std::vector<TCampoPreenchido> campos_;
    std::vector<TVertice> vertices_;     // a wireframe's own records, exact
    std::vector<TVertice> mostrados_;    // the same as the dialog's table shows them
};

}  // namespace

std::unique_ptr<TObjeto> EditaObjeto(const TCena& cena, int slot, TFormIncluir& dialogo) {
    const TEdicao edicao(cena.DisplayFile(slot), cena.Classe(slot), cena.Distancia);
    if (!edicao.Cabe()) {
        MostraMensagem(TFormIncluir::tr("O objeto não cabe no diálogo").toStdString());
        return nullptr;
    }
    // Must come before exec: for a wireframe, CarregaVertices marks the vertices to be kept, and
    // without that mark showing the dialog empties the table.
    edicao.Preenche(dialogo);
    dialogo.AtualizaListaSuperficies();
    dialogo.exec();
    // Undoes the locked tabs and the title set by MostraObjeto, after a cancel too, hence ahead of
    // the returns. The field texts stay for the lines below to read.
    dialogo.ModoInclusao();
    if (!dialogo.Confirmado() || edicao.Inalterado(dialogo)) return nullptr;
    try {
        return MontaObjeto(dialogo, edicao);
    } catch (const TErroConversao& erro) {
        MostraMensagem(erro.what());
        return nullptr;
    }
}
