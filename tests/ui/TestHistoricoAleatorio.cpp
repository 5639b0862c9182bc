/*
 * Runs random commands, undos and redos on the main window and keeps its own model of the history
 * beside it: a list of scene states and an index into it. After each command the scene, the
 * history's index and the modified flag have to agree with the model. At the end the test walks
 * back to the first state and forward to the last, comparing each state on the way. The seed comes
 * from the test parameter.
 */
#include <QGroupBox>
#include <limits>

#include "model/UPonto.h"
#include "tests/ui/uArquivosMainTeste.h"
#include "tests/ui/uSorteio.h"

namespace {

// A user at work: commands of every kind, chosen at random, with awkward values
// among them (angles of 0 and 1000, texts that are not numbers, zooms past the
// limit, cancelled dialogs, a model that cannot be read, −0 in a model), and
// undoing and redoing in between.
class HistoricoAleatorio : public ArquivosMainTeste, public ::testing::WithParamInterface<unsigned> {
protected:
    // The first model can be imported and has −0 among its coordinates. The second fails because
    // its face names vertex 7 while the file defines a single vertex, so importing it has to leave
    // the state unchanged.
    void SetUp() override {
        Escreve("modelo.obj", "o quadrado\nv -0 0 0\nv 40 0 -0\nv 40 40 0\nv 0 40 0\nf 1 2 3 4\np 3\n");
        Escreve("ruim.obj", "v 1 2 3\nf 1 2 7\n");
    }

    template <class T>
    T Um(std::initializer_list<T> opcoes) {
        return sorteio_.Um(std::vector<T>(opcoes));
    }
    int Numero(int de, int ate) { return sorteio_.Inteiro(de, ate); }
    QString Inteiro() { return QString::number(Numero(-300, 300)); }
    // Rows count from 0 and −1 means no selection. The empty list is tested first so that Numero
    // is not asked for a number from 0 to −1; otherwise one value in ten gives −1.
    int Linha() { return Lista().count() == 0 || Numero(0, 9) == 0 ? -1 : Numero(0, Lista().count() - 1); }

    void ComandoAleatorio() {
        switch (Numero(0, 7)) {
            case 0: Botao(Um({"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"})); break;
            case 1:
                Gira(Um({"Button7", "Button8", "Button9"}),
                     QString::fromLatin1(Um({"45", "0", "-30", "90", "1000", "abc"})));
                break;
            // ButtonZoomIn is listed twice so that it comes up more often than its opposite and
            // the zoom limit can be reached.
            case 2: Botao(Um({"ButtonZoomIn", "ButtonZoomIn", "ButtonZoomOut"})); break;
            case 3: EscolheProjecao(Numero(0, 1)); break;
            case 4: Inclui(RespostaDeInclusao()); break;
            case 5: Exclui(Linha()); break;
            case 6: Transforma(Linha(), RespostaDeTransformacao()); break;
            case 7:  // a model, or one that cannot be read
                Executa([this] { Form().ImportaObj(Caminho(QString::fromLatin1(Um({"modelo.obj", "ruim.obj"})))); });
                break;
        }
    }

    TesteUi::TResposta RespostaDeInclusao() {
        switch (Numero(0, 9)) {
            case 0: return Cancela();
            case 1: return Inclusao("TabSheetPonto", {{"EditX", QStringLiteral("1,5")}});  // does not convert
            case 2:
                return Inclusao("TabSheetPonto", {{"EditNome", QStringLiteral("p")},
                                                  {"EditX", Inteiro()},
                                                  {"EditY", Inteiro()},
                                                  {"EditZ", Inteiro()}});
            case 3:
                return Inclusao("TabSheetReta", {{"EditNome", QStringLiteral("r")},
                                                 {"EditX1", Inteiro()},
                                                 {"EditZ2", Inteiro()}});
            default:
                return Inclusao(Um({"TabSheetPoligono", "TabSheetBezier", "TabSheetSpline", "TabSheetWireFrame",
                                    "TabSheetSuperficie"}));
        }
    }

    TesteUi::TResposta RespostaDeTransformacao() {
        switch (Numero(0, 7)) {
            case 0: return Cancela();
            case 1: return Transformacao("TabSheetTranslacao", {{"EditDx", QStringLiteral("abc")}});
            case 2:
                return Transformacao("TabSheetTranslacao",
                                     {{"EditDx", Inteiro()}, {"EditDy", Inteiro()}, {"EditDz", Inteiro()}});
            case 3:
                return Transformacao("TabSheetEscalonamento", {{"EditSx", QStringLiteral("1")},
                                                               {"EditSy", QStringLiteral("1")},
                                                               {"EditSz", QStringLiteral("1")}});
            case 4:
                // A coordinate of 40 scaled by 1e300 is 4e301, and scaled so again it overflows to
                // infinity. No inverse scaling leads back from there, so undo cannot work by
                // arithmetic.
                return Transformacao("TabSheetEscalonamento", {{"EditSx", QStringLiteral("0.3")},
                                                               {"EditSy", QStringLiteral("1e300")},
                                                               {"EditSz", QStringLiteral("-2")}});
            default: {
                // Drawn here and not in the lambda, which copies them: the sequence of draws then
                // does not depend on whether the dialog opens at all.
                const int modo = Numero(0, 2), eixo = Numero(0, 2);
                const QString angulo = QString::fromLatin1(Um({"0", "33", "-90", "720"}));
                return [=](QDialog& dialogo) {
                    for (const auto& [grupo, item] : {std::pair{"RadioGroupTipoRotacao", modo},
                                                      std::pair{"RadioGroupEixoRotacao", eixo}})
                        TesteUi::Controle<QGroupBox>(dialogo, QString::fromLatin1(grupo))
                            .findChildren<QRadioButton*>()
                            .at(item)
                            ->setChecked(true);
                    // The radio buttons are set first because this answer also finishes the
                    // dialog.
                    Transformacao("TabSheetRotacao", {{"EditAngulo", angulo}})(dialogo);
                };
            }
        }
    }

    TSorteio sorteio_{GetParam()};
};

TEST_P(HistoricoAleatorio, UndoingAndRedoingWalkBackAndForthThroughEveryStateBitForBit) {
    // Values that arithmetic easily loses, besides the axes' −0.
    Adiciona(std::make_unique<TPonto>("especial", -0.0, std::numeric_limits<double>::quiet_NaN(), 1e-310));
    Adiciona(std::make_unique<TPonto>("infinito", std::numeric_limits<double>::infinity(), 3, 0.1));
    // The states in the order the steps made them; indice is where the history stands.
    std::vector<TEstadoCena> estados{Estado()};
    std::size_t indice = 0;
    // A pass adds one state at most, so the list ends at 91 states, or 90 steps. That stays below
    // the hundred that the history keeps, so its oldest step is not dropped and the walk back can
    // reach the first state.
    for (int comando = 0; comando < 150 && estados.size() <= 90; ++comando) {
        SCOPED_TRACE("command " + std::to_string(comando));
        const int escolha = Numero(0, 9);
        if (escolha == 0) {
            Form().Desfaz();
            // Undo at the start and redo at the end have to do nothing, so the index stays put
            // there.
            if (indice > 0) --indice;
        } else if (escolha == 1) {
            Form().Refaz();
            if (indice + 1 < estados.size()) ++indice;
        } else {
            ComandoAleatorio();
            TEstadoCena depois = Estado();
            // "especial" holds a NaN, which as a double is unequal to itself. The comparison has
            // to treat equal bits as equal, or every command would pass for a change.
            if (depois != estados[indice]) {  // a change is a step, and drops what could be redone
                // With five states and indice 2, states 3 and 4 go, the new one becomes state 3
                // and indice moves to 3.
                estados.resize(indice + 1);
                estados.push_back(std::move(depois));
                ++indice;
                EXPECT_FALSE(Acao("ActionRefazer").isEnabled());
            }
        }
        ASSERT_EQ(Estado(), estados[indice]);
        ASSERT_EQ(Form().Historico().index(), static_cast<int>(indice)) << "a command that changed nothing is no step";
        EXPECT_EQ(Form().Modificada(), indice != 0);
    }
    ASSERT_GT(estados.size(), 30u) << "too few steps to show anything";

    while (indice > 0) {
        Form().Desfaz();
        --indice;
        ASSERT_EQ(Estado(), estados[indice]) << "undoing step " << indice + 1;
    }
    EXPECT_FALSE(Acao("ActionDesfazer").isEnabled());
    EXPECT_FALSE(Form().Modificada());
    while (indice + 1 < estados.size()) {
        Form().Refaz();
        ++indice;
        ASSERT_EQ(Estado(), estados[indice]) << "redoing step " << indice;
    }
    EXPECT_FALSE(Acao("ActionRefazer").isEnabled());
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("QTZ8270 - Computação Gráfica - Vanta - Arvo; Dunel; Sirko"));
}

INSTANTIATE_TEST_SUITE_P(Sementes, HistoricoAleatorio, ::testing::Values(1u, 8270u, 20240u));

}  // namespace
