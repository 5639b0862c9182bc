/*
 * Feeds the main window one drawn command at a time and checks the window between commands. A
 * single generator, seeded once, supplies the command, the texts, the dialog page and the way each
 * dialog is closed, so the same seed replays the same run while the order of draws is unchanged.
 * Helpers act on a control and append what they did to a shared record. The test loop clears that
 * record before a command, adds the messages shown, and stores it in the history printed on
 * failure.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apoio/uMensagensCapturadas.h"
#include "tests/ui/TestIncluirApoio.h"
#include "tests/ui/uFormMainTeste.h"
#include "tests/ui/uRetratoCena.h"
#include "tests/ui/uSorteio.h"

// The main window driven by a long seeded run of random commands, as a user at
// the keyboard and mouse would give them. After every command nothing is drawn
// outside the viewport's frame, the list shows the display file, and a command
// that told the user of an error has left the scene exactly as it was.
//
// QTZ8270_SOAK_COMANDOS sets the number of commands and QTZ8270_SOAK_SEMENTE the
// seed; a failure prints both, with the commands that led to it.
namespace {

using TesteUi::Controle;

// An unset or empty variable gives padrao. Text without leading digits reads as 0, as strtoull
// does.
std::uint64_t Variavel(const char* nome, std::uint64_t padrao) {
    const char* valor = std::getenv(nome);
    return valor != nullptr && *valor != '\0' ? std::strtoull(valor, nullptr, 10) : padrao;
}

// Picked by position, like the lists below: adding, removing or reordering entries changes what a
// given seed types. The 500-character entry is the one Texto cuts short in the record.
const std::vector<QString> Nomes = {QStringLiteral(""),
                                    QStringLiteral("p"),
                                    QStringLiteral("Eixo"),
                                    QStringLiteral("Eixo Z"),
                                    QString::fromUtf8("Ação, çédille, 漢字, 😀"),
                                    QString(500, QLatin1Char('n')),
                                    QStringLiteral("  espaços  ")};
// Includes both limits of a 32-bit int, a sign, surrounding blanks and an empty text.
const std::vector<QString> Inteiros = {
    QStringLiteral("0"),          QStringLiteral("1"),           QStringLiteral("-1"),  QStringLiteral("37"),
    QStringLiteral("-250"),       QStringLiteral("999"),         QStringLiteral("+12"), QStringLiteral(" 8 "),
    QStringLiteral("2147483647"), QStringLiteral("-2147483648"), QStringLiteral("")};
// Near misses for a whole number: 2147483648 is one past the largest int, and others use a decimal
// mark, an exponent, a hexadecimal prefix, a non-ASCII digit or a blank after the sign.
const std::vector<QString> InteirosInvalidos = {QStringLiteral("abc"),        QStringLiteral("1.5"),
                                                QStringLiteral("1,5"),        QStringLiteral("2147483648"),
                                                QStringLiteral("1e3"),        QString::fromUtf8("٣"),
                                                QStringLiteral("0x10"),       QStringLiteral("- 1")};
// Whole degrees on both sides of a full turn, such as 361 and 719, up to the limits of int.
const std::vector<QString> Angulos = {QStringLiteral("45"),  QStringLiteral("-7"),     QStringLiteral("361"),
                                      QStringLiteral("90"),  QStringLiteral("13"),     QStringLiteral("-180"),
                                      QStringLiteral("719"), QStringLiteral("100003"), QStringLiteral("2147483647"),
                                      QStringLiteral("-2147483648")};
// Mixes ordinary factors with zero, extreme magnitudes, nan, inf, a decimal comma and an empty
// text, so a dialog that takes one may accept or refuse it.
const std::vector<QString> Reais = {QStringLiteral("0"),     QStringLiteral("-1"),     QStringLiteral("1e300"),
                                    QStringLiteral("1"),     QStringLiteral("2.5"),    QStringLiteral("-0.001"),
                                    QStringLiteral("1e-300"), QStringLiteral("3"),     QStringLiteral("nan"),
                                    QStringLiteral("inf"),    QStringLiteral("1,5"),   QStringLiteral("")};

// Holds the generator, the captured messages, the record of the current command and the history of
// earlier ones. The methods that answer a dialog draw from the same generator as those that choose
// commands, so one more draw anywhere shifts everything after it.
class ComandosAleatorios : public FormMainTeste {
protected:
    // The display file stays about the size the program was made for: past this
    // many objects, adds give way to deletes, so long runs keep their pace.
    static constexpr int MaisObjetos = 40;

    // Members are initialised in the order they are declared, so semente_ has to stay declared
    // before sorteio_, which is built from it.
    ComandosAleatorios()
        : semente_(Variavel("QTZ8270_SOAK_SEMENTE", 8270)),
          comandos_(static_cast<int>(Variavel("QTZ8270_SOAK_COMANDOS", 3000))),
          sorteio_(semente_) {}

    // Some texts are typed wrong on purpose.
    QString Inteiro() { return sorteio_.Chance(8) ? sorteio_.Um(InteirosInvalidos) : sorteio_.Um(Inteiros); }
    // Usually a number from -400 to 400. Otherwise the text comes from Inteiro, which can in turn
    // give an invalid one, so coordinate fields also receive bad input.
    QString Coordenada() { return sorteio_.Chance(85) ? QString::number(sorteio_.Inteiro(-400, 400)) : Inteiro(); }

    // A typed text as the record shows it: long ones cut short.
    static std::string Texto(const QString& texto) {
        // The 500-character name becomes its first 20 letters, an ellipsis and "(500 characters)".
        if (texto.size() <= 40) return "'" + texto.toStdString() + "'";
        return "'" + texto.left(20).toStdString() + "…' (" + std::to_string(texto.size()) + " characters)";
    }
    // Acts first and then records, as the next helpers do. An action on a control that bypasses
    // them has to write to registro_ itself, or the printed sequence no longer tells how to repeat
    // the failure.
    void Escreve(const QObject& raiz, const char* nome, const QString& texto) {
        TesteUi::Escreve(raiz, QString::fromLatin1(nome), texto);
        registro_ << ' ' << nome << '=' << Texto(texto);
    }
    void Celula(const QObject& raiz, const char* grade, int linha, int coluna, const QString& texto) {
        TesteIncluir::EscreveCelula(raiz, grade, linha, coluna, texto);
        registro_ << ' ' << grade << '[' << linha << ',' << coluna << "]=" << Texto(texto);
    }
    void Aperta(const QObject& raiz, const char* nome) {
        TesteUi::Clica(raiz, QString::fromLatin1(nome));
        registro_ << ' ' << nome;
    }
    // The item is a position among the group's radio buttons in the order findChildren returns
    // them, so callers must draw within the number of buttons the group has.
    void EscolheItem(const QGroupBox& grupo, int item) {
        QTest::mouseClick(grupo.findChildren<QRadioButton*>().at(item), Qt::LeftButton);
        registro_ << ' ' << grupo.objectName().toStdString() << '=' << item;
    }
    void EscolheItem(const QObject& raiz, const char* grupo, int item) {
        EscolheItem(Controle<QGroupBox>(raiz, QString::fromLatin1(grupo)), item);
    }

    // Every way of closing a dialog; only OK may confirm it. A dialog that showed
    // an error is given up rather than confirmed.
    void Fecha(QDialog& dialogo, std::size_t mensagensAntes) {
        // OK (forma 0) is possible only while no message has arrived since mensagensAntes. If a
        // dialog complained and was then confirmed, it could change the scene properly, and the
        // test would take that for an error that altered it.
        const int forma = mensagens_.size() > mensagensAntes ? sorteio_.Inteiro(1, 3)
                          : sorteio_.Chance(65)                ? 0
                                                                : sorteio_.Inteiro(1, 3);
        switch (forma) {
            case 0: Aperta(dialogo, "Button1"); break;
            case 1: Aperta(dialogo, "Button2"); break;
            case 2:
                QTest::keyClick(&dialogo, Qt::Key_Escape);
                registro_ << " Escape";
                break;
            default:
                dialogo.close();
                registro_ << " close";
        }
        // The recursion passes the same mensagensAntes on purpose: if the refusal showed a
        // message, the count is now higher, so the next call draws from 1 to 3 and cannot press OK
        // again.
        if (dialogo.isVisible()) {  // a refused OK
            registro_ << " (recusado)";
            Fecha(dialogo, mensagensAntes);
        }
    }

    // Makes up to five changes at rows 1 to linhas and columns 1 to 3, leaving row 0 and column 0
    // alone. The same cell may be drawn twice. With reais, a text from Reais can replace a
    // coordinate or a cleared cell.
    void PreencheGrade(QDialog& dialogo, const char* grade, int linhas, bool reais) {
        for (int alteracoes = sorteio_.Inteiro(0, 5); alteracoes > 0; --alteracoes) {
            const int linha = sorteio_.Inteiro(1, linhas);
            const int coluna = sorteio_.Inteiro(1, 3);
            QString texto = Coordenada();
            if (sorteio_.Chance(10)) texto.clear();
            if (reais && sorteio_.Chance(20)) texto = sorteio_.Um(Reais);
            Celula(dialogo, grade, linha, coluna, texto);
        }
    }

    // Adds up to six vertices, pressing Button3 after each. Fields that are not drawn are left as
    // the dialog has them, so a vertex can be added with nothing typed for it.
    void AdicionaVertices(QDialog& dialogo) {
        static const char* campos[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                       "Edit6", "Edit7", "Edit8", "Edit9"};
        for (int vertices = sorteio_.Inteiro(0, 6); vertices > 0; --vertices) {
            for (int i = 0; i < 9; ++i)
                if (sorteio_.Chance(40)) {
                    // Drawn for the first three fields as well, which then use Coordenada instead.
                    // Moving this draw into the branch that needs it would change the run every
                    // seed gives.
                    const QString ligacao = sorteio_.Chance(90) ? QString::number(sorteio_.Inteiro(0, 8))
                                                                : sorteio_.Um(Reais);
                    Escreve(dialogo, campos[i], i < 3 ? Coordenada() : ligacao);
                }
            Aperta(dialogo, "Button3");
        }
    }

    // The two lists are drawn independently, so source and destination can be the same item.
    void CopiaPontos(QDialog& dialogo) {
        for (const char* lista : {"ComboBoxDe", "ComboBoxPara"}) {
            const int item = sorteio_.Inteiro(0, 7);
            Controle<QComboBox>(dialogo, QString::fromLatin1(lista)).setCurrentIndex(item);
            registro_ << ' ' << lista << '=' << item;
        }
        Aperta(dialogo, "BitBtn1");
    }

    // The entry dialog: a name, a tab, some fields, then a way of closing it.
    void RespondeInclusao(QDialog& dialogo) {
        // Counted before anything is typed, so an error shown while the fields are being filled
        // also keeps Fecha from pressing OK.
        const std::size_t antes = mensagens_.size();
        if (sorteio_.Chance(50)) Escreve(dialogo, "EditNome", sorteio_.Um(Nomes));
        static const char* paginas[] = {"TabSheetPonto",  "TabSheetReta",      "TabSheetPoligono",  "TabSheetBezier",
                                        "TabSheetSpline", "TabSheetWireFrame", "TabSheetSuperficie"};
        // The number indexes paginas and also selects the case below, so the two must keep the
        // same order; 6 falls to the default, the surface page.
        const int pagina = sorteio_.Inteiro(0, 6);
        TesteIncluir::MostraPagina(dialogo, paginas[pagina]);
        registro_ << ' ' << paginas[pagina];
        switch (pagina) {
            case 0:
                for (const char* campo : {"EditX", "EditY", "EditZ"})
                    if (sorteio_.Chance(50)) Escreve(dialogo, campo, Coordenada());
                break;
            case 1:
                for (const char* campo : {"EditX1", "EditY1", "EditZ1", "EditX2", "EditY2", "EditZ2"})
                    if (sorteio_.Chance(40)) Escreve(dialogo, campo, Coordenada());
                break;
            case 2: PreencheGrade(dialogo, "SGPoligono", 10, false); break;
            case 3: PreencheGrade(dialogo, "SGBezier", 4, false); break;
            case 4: PreencheGrade(dialogo, "SGSpline", 10, false); break;
            case 5: AdicionaVertices(dialogo); break;
            // The one page whose grid also takes texts from Reais. Points may be copied first, and
            // the edits that follow then fall on the copied values.
            default:
                if (sorteio_.Chance(40)) CopiaPontos(dialogo);
                PreencheGrade(dialogo, "SGSuperficie", 16, true);
        }
        Fecha(dialogo, antes);
    }

    // The transformation dialog: a tab, its fields, then a way of closing it.
    void RespondeTransformacao(QDialog& dialogo) {
        const std::size_t antes = mensagens_.size();
        static const char* abas[] = {"TabSheetTranslacao", "TabSheetRotacao", "TabSheetEscalonamento"};
        // Indexes abas and selects the case below; 2, the scaling tab, is the default.
        const int aba = sorteio_.Inteiro(0, 2);
        Controle<QTabWidget>(dialogo, QStringLiteral("PageControlTransform"))
            .setCurrentWidget(&Controle<QWidget>(dialogo, QString::fromLatin1(abas[aba])));
        registro_ << ' ' << abas[aba];
        switch (aba) {
            case 0:
                for (const char* campo : {"EditDx", "EditDy", "EditDz"})
                    if (sorteio_.Chance(60)) Escreve(dialogo, campo, Coordenada());
                break;
            case 1:
                if (sorteio_.Chance(50)) EscolheItem(dialogo, "RadioGroupTipoRotacao", sorteio_.Inteiro(0, 2));
                if (sorteio_.Chance(50)) EscolheItem(dialogo, "RadioGroupEixoRotacao", sorteio_.Inteiro(0, 2));
                if (sorteio_.Chance(70))
                    Escreve(dialogo, "EditAngulo", sorteio_.Chance(85) ? sorteio_.Um(Angulos) : Inteiro());
                break;
            default:
                // Factors come straight from Reais, so zero, nan, inf and empty texts reach the
                // dialog often.
                for (const char* campo : {"EditSx", "EditSy", "EditSz"})
                    if (sorteio_.Chance(60)) Escreve(dialogo, campo, sorteio_.Um(Reais));
                if (sorteio_.Chance(30)) Aperta(dialogo, "CheckBoxOrigem");
        }
        Fecha(dialogo, antes);
    }

    // Runs a command that shows a dialog, answered by responde.
    void ComDialogo(const std::function<void()>& comando, void (ComandosAleatorios::*responde)(QDialog&)) {
        // The answer is handed over before the command starts, because a modal dialog keeps the
        // command from returning until it is closed. The brackets in the record enclose what was
        // done inside the dialog.
        const TesteUi::TModais vistos = TesteUi::ExecutaComModais(comando, {[this, responde](QDialog& dialogo) {
                                                                       registro_ << " [";
                                                                       (this->*responde)(dialogo);
                                                                       registro_ << " ]";
                                                                   }});
        // An EXPECT does not stop the command; the test loop finds the failure through HasFailure
        // and then prints the sequence.
        EXPECT_EQ(vistos.DialogosRecusados, 0) << "a dialog was left open";
    }

    void Seleciona() {
        QListWidget& lista = Lista();
        // An empty list is tested first, so the row below is never drawn from an empty range.
        // Leaving nothing selected also tries Delete and ButtonTranslada without an object.
        if (lista.count() == 0 || sorteio_.Chance(15)) {
            lista.clearSelection();
            registro_ << " nenhuma linha";
        } else {
            const int linha = sorteio_.Inteiro(0, lista.count() - 1);
            lista.setCurrentRow(linha);
            registro_ << " linha " << linha;
        }
    }

    // One number from 1 to 100 picks the command, and each bound relies on the ones before it: 20
    // in 100 navigate, 12 rotate, 9 zoom, 6 set the radio group, 7 delete, 26 add and 20
    // transform. With MaisObjetos objects or more, the 26 for adding go to deleting, making 33.
    void ExecutaUmComando() {
        static const char* navegacao[] = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"};
        static const char* rotacao[] = {"Button7", "Button8", "Button9"};
        // A pending zoom run takes precedence and draws nothing. Each press returns to the test
        // loop, so the checks run after every one.
        if (repeticoes_ > 0) {
            --repeticoes_;
            Clica(QString::fromLatin1(zoom_));
            registro_ << zoom_;
            return;
        }
        const int sorteado = sorteio_.Inteiro(1, 100);
        if (sorteado <= 20) {
            const char* botao = navegacao[sorteio_.Inteiro(0, 5)];
            Clica(QString::fromLatin1(botao));
            registro_ << botao;
        } else if (sorteado <= 32) {
            // May be invalid on purpose; the rotation button is still pressed, and if a message
            // follows, the scene must be unchanged.
            const QString angulo = sorteio_.Chance(85) ? sorteio_.Um(Angulos) : Inteiro();
            DoMenu<QLineEdit>(QStringLiteral("Edit1")).setText(angulo);
            registro_ << "Edit1=" << Texto(angulo);
            const char* botao = rotacao[sorteio_.Inteiro(0, 2)];
            Clica(QString::fromLatin1(botao));
            registro_ << ' ' << botao;
        } else if (sorteado <= 41) {
            // Sometimes a run of presses, past the limit; each press is a command.
            zoom_ = sorteio_.Chance(55) ? "ButtonZoomIn" : "ButtonZoomOut";
            // Counts the presses still to come after this one, so a run has at most 14.
            repeticoes_ = sorteio_.Chance(20) ? sorteio_.Inteiro(1, 13) : 0;
            Clica(QString::fromLatin1(zoom_));
            registro_ << zoom_;
        } else if (sorteado <= 47) {
            const int item = sorteio_.Inteiro(0, 1);
            EscolheItem(DoMenu<QGroupBox>(QStringLiteral("RadioGroup1")), item);
        } else if (sorteado <= 54 || (sorteado <= 80 && Cena().NumObjetos() >= MaisObjetos)) {
            registro_ << "Delete";
            Seleciona();
            QTest::keyClick(&Lista(), Qt::Key_Delete);
        } else if (sorteado <= 80) {
            // The key and the button must both lead to the same dialog, so one answer serves
            // either.
            const bool tecla = sorteio_.Chance(30);
            registro_ << (tecla ? "Insert" : "btIncluir");
            ComDialogo(
                [&] {
                    if (tecla)
                        QTest::keyClick(&Lista(), Qt::Key_Insert);
                    else
                        Clica(QStringLiteral("btIncluir"));
                },
                &ComandosAleatorios::RespondeInclusao);
        } else {
            registro_ << "ButtonTranslada";
            Seleciona();
            // Without a selection the click is made outside ComDialogo, since no dialog is
            // expected to need an answer.
            if (Lista().selectedItems().isEmpty())
                Clica(QStringLiteral("ButtonTranslada"));
            else
                ComDialogo([&] { Clica(QStringLiteral("ButtonTranslada")); }, &ComandosAleatorios::RespondeTransformacao);
        }
    }

    // What lies outside the frame: nothing but the overhang of a marker (red for
    // a point, maroon for a spline's control point) centred on the frame's edge.
    std::string DesenhadoForaDoQuadro() {
        // Returns the first offending pixel in row order, or an empty text when there is none.
        const QImage& imagem = Viewport().Imagem();
        // QRect built from two points includes both, so the frame covers x from 10 to 466 and y
        // from 10 to 524. With the overhang, markers may reach x 8 to 468 and y 8 to 526: a red
        // pixel at x 468 passes, one at 469 is reported.
        const QRect quadro(QPoint(10, 10), QPoint(466, 524));
        const QRect sobra = quadro.adjusted(-2, -2, 2, 2);
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                if (quadro.contains(x, y)) {
                    // Jumps to the last column of the frame; the loop's increment then goes on at
                    // 467, so the inside is not examined.
                    x = quadro.right();
                    continue;
                }
                const QRgb pixel = imagem.pixel(x, y);
                if (pixel == ImagemTeste::Branco) continue;
                const bool marcador = pixel == ImagemTeste::Vermelho || pixel == qRgb(128, 0, 0);
                if (marcador && sobra.contains(x, y)) continue;
                std::ostringstream onde;
                onde << "pixel (" << x << ", " << y << ") is " << std::hex << pixel;
                return onde.str();
            }
        return {};
    }

    std::string Sequencia() const {
        std::ostringstream saida;
        // Keeps the last 300 commands under their own numbers: after 1000 commands, 700 are left
        // out and the first one shown is 701.
        const std::size_t inicio = historico_.size() > 300 ? historico_.size() - 300 : 0;
        if (inicio > 0) saida << "  (the first " << inicio << " commands are left out)\n";
        for (std::size_t i = inicio; i < historico_.size(); ++i) saida << "  " << i + 1 << ": " << historico_[i] << '\n';
        return saida.str();
    }

    const std::uint64_t semente_;
    const int comandos_;
    TSorteio sorteio_;
    TMensagensCapturadas mensagens_;  // after the main window, which installs its box
    std::ostringstream registro_;
    std::vector<std::string> historico_;
    // Null until the first zoom command, and read again only while repeticoes_ is above zero,
    // which is set together with it.
    const char* zoom_ = nullptr;
    int repeticoes_ = 0;
};

TEST_F(ComandosAleatorios, DeixamACenaEAImagemCoerentes) {
    for (int i = 0; i < comandos_; ++i) {
        // Taken before every command, because any of them may show an error and must then be
        // compared with the scene it started from.
        const std::string antes = RetratoCena::Retrato(Cena());
        const std::size_t mensagensAntes = mensagens_.size();
        registro_.str({});
        ExecutaUmComando();
        // Messages are added before the record is stored, so the history shows each error beside
        // the command that caused it.
        for (std::size_t m = mensagensAntes; m < mensagens_.size(); ++m) registro_ << " -> \"" << mensagens_[m] << '"';
        historico_.push_back(registro_.str());

        // Only the first broken rule is named. The failures recorded by the helpers come last, so
        // a more specific cause is preferred when there is one.
        std::string falha;
        if (mensagens_.size() > mensagensAntes && RetratoCena::Retrato(Cena()) != antes)
            falha = "the command told of an error but changed the scene";
        else if (const std::string fora = DesenhadoForaDoQuadro(); !fora.empty())
            falha = "drawn outside the viewport's frame: " + fora;
        else if (Lista().count() != Cena().NumObjetos())
            falha = "the list does not show the display file";
        else if (::testing::Test::HasFailure())
            falha = "a check failed above";
        if (!falha.empty()) {
            // FAIL leaves the test at the first incoherent command. The number of commands does
            // not influence the draws, so a rerun limited to i + 1 repeats the same sequence and
            // ends on the failing command.
            FAIL() << falha << "\nseed " << semente_ << ", command " << i + 1
                   << " (rerun with QTZ8270_SOAK_SEMENTE=" << semente_ << " QTZ8270_SOAK_COMANDOS=" << i + 1
                   << ")\n"
                   << Sequencia();
        }
    }
}

}  // namespace
