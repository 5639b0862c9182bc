// The main window's controls, placed as its layout gives them, and its menus.
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStatusBar>

#include "files/uNomeDoSistema.h"
#include "ui/uArquivosRecentes.h"
#include "ui/uControles.h"
#include "ui/uDestaqueSelecao.h"
#include "ui/uEstilo.h"
#include "ui/uGrupoOpcoes.h"
#include "ui/uInspetor.h"
#include "ui/uMain.h"
#include "ui/uMenuAjuda.h"
#include "ui/uTela.h"
#include "ui/uViewPort.h"

namespace {

// Of the panel below the menu bar: the window is as much higher as the bar is.
constexpr int Largura = 703;
constexpr int Altura = 585;
// The view port group starts where this column ends and takes the rest of the panel: 703 - 201 =
// 502 pixels.
constexpr int LarguraMenu = 201;
// A function rather than a constant, so the text is translated each time it is asked for and not
// during static initialization, before a translator could be installed.
QString Legenda() { return TFormMain::tr("QTZ8270 - Computação Gráfica - Vanta - Arvo; Dunel; Sirko"); }
constexpr int AlturaItemLista = 13;

}  // namespace

// Must run before CriaMenus, which hands the list made here to the inspector. The order of the
// groups matters too: CriaGrupoViewPort connects to the list that CriaGrupoDisplayFile creates.
void TFormMain::CriaControles() {
    setObjectName(QStringLiteral("FormMain"));
    // Needs only the document and the window itself, so it can come before the controls exist.
    MostraArquivo();
    Estilo::AplicaFonteFormulario(*this);
    auto* painel = new QWidget;  // owned by the scroll area
    painel->setObjectName(QStringLiteral("Painel"));
    painel->setFixedSize(Largura, Altura);
    // On a screen smaller than the panel, the panel scrolls; every control keeps its place in it.
    auto* rolagem = new QScrollArea(this);  // owned by this window
    rolagem->setObjectName(QStringLiteral("RolagemPainel"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setFocusPolicy(Qt::NoFocus);  // the keys go to the controls, as without it
    // The scroll area takes ownership here. It is not told to resize its widget, so the panel
    // keeps its 703 by 585 pixels and scroll bars appear when less room is left.
    rolagem->setWidget(painel);
    setCentralWidget(rolagem);

    // The four groups that follow are children of this one, so their geometry is relative to it;
    // only the view port's group lies directly on the panel.
    QGroupBox& menu = CriaMenu(*painel);
    CriaGrupoDisplayFile(menu);
    CriaGrupoWindow(menu);
    CriaGrupoRotacao(menu);
    CriaGrupoProjecao(menu);
    CriaGrupoViewPort(*painel);
}

// Expects the controls of CriaControles. The window is sized at the end, because the height of the
// menu bar can only be asked for once its menus are there.
void TFormMain::CriaMenus() {
    // Alt+A is "Adicionar Objeto"'s.
    QMenu* arquivo = menuBar()->addMenu(tr("A&rquivo"));
    // Adds an item with its object name and the platform's keys for a standard command. UnknownKey
    // has no bindings, so such an item starts without a shortcut and its caller sets one
    // afterwards.
    auto acao = [this](QMenu& menu, const char* nome, const QString& legenda, QKeySequence::StandardKey tecla) {
        QAction* acao = menu.addAction(legenda);
        acao->setObjectName(QString::fromLatin1(nome));
        acao->setShortcuts(tecla);
        return acao;
    };
    // An item of the "Arquivo" menu tied to a slot of this window. It captures the locals by
    // reference, which holds because it is only called before this function returns.
    auto comando = [&](const char* nome, const QString& legenda, QKeySequence::StandardKey tecla,
                       void (TFormMain::*slot)()) {
        QAction* feita = acao(*arquivo, nome, legenda, tecla);
        connect(feita, &QAction::triggered, this, slot);
        return feita;
    };
    comando("ActionNovo", tr("&Novo"), QKeySequence::New, &TFormMain::ActionNovoClick);
    comando("ActionAbrir", tr("&Abrir…"), QKeySequence::Open, &TFormMain::ActionAbrirClick);
    recentes_ = new TArquivosRecentes(*arquivo, [this](const QString& caminho) { AbreEscolhido(caminho); });
    comando("ActionSalvar", tr("&Salvar"), QKeySequence::Save, &TFormMain::ActionSalvarClick);
    // Where the platform binds no key, the usual one.
    auto seNenhuma = [](QAction* acao, QKeySequence tecla) {
        // Looks at the keys that acao has already set, so a platform's own binding wins and the
        // given key is only a fallback.
        if (acao->shortcuts().isEmpty()) acao->setShortcut(tecla);
    };
    seNenhuma(comando("ActionSalvarComo", tr("Salvar &como…"), QKeySequence::SaveAs, &TFormMain::ActionSalvarComoClick),
              Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    arquivo->addSeparator();
    // Every item has a shortcut, which its menu shows.
    comando("ActionImportarObj", tr("&Importar OBJ…"), QKeySequence::UnknownKey, &TFormMain::ActionImportarObjClick)
        ->setShortcut(Qt::CTRL | Qt::Key_I);
    comando("ActionExportarObj", tr("&Exportar OBJ…"), QKeySequence::UnknownKey, &TFormMain::ActionExportarObjClick)
        ->setShortcut(Qt::CTRL | Qt::Key_E);
    comando("ActionExportarImagem", tr("Exportar i&magem…"), QKeySequence::UnknownKey,
            &TFormMain::ActionExportarImagemClick)
        ->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    arquivo->addSeparator();
    // Made with acao and not comando: close belongs to QWidget and returns bool, so it does not
    // fit comando's slot type.
    QAction* sair = acao(*arquivo, "ActionSair", tr("Sai&r"), QKeySequence::Quit);
    seNenhuma(sair, Qt::CTRL | Qt::Key_Q);
    // Goes through close, so quitting from the menu takes the same path as closing the window, its
    // close event included.
    connect(sair, &QAction::triggered, this,
            &QWidget::close);

    // Their texts name the step they would undo or redo: "Desfazer Excluir".
    QMenu* editar = menuBar()->addMenu(tr("&Editar"));
    // They run through the document, which keeps the scene as it was when memory runs out.
    QUndoStack& historico = documento_.Historico();
    // The stack keeps the action's text and enabled state up to date: it is disabled while there
    // is nothing to undo. Those connections stay; only the one that runs the undo is replaced
    // below.
    QAction* desfazer = historico.createUndoAction(this, tr("&Desfazer"));
    desfazer->setObjectName(QStringLiteral("ActionDesfazer"));
    desfazer->setShortcuts(QKeySequence::Undo);
    // The stack has already tied the action to its own undo. Left connected, one trigger would
    // undo directly and then again through Desfaz.
    disconnect(desfazer, &QAction::triggered, &historico, &QUndoStack::undo);
    connect(desfazer, &QAction::triggered, this, &TFormMain::Desfaz);
    QAction* refazer = historico.createRedoAction(this, tr("&Refazer"));
    refazer->setObjectName(QStringLiteral("ActionRefazer"));
    // Ctrl+Y too, where the platform's binding is another (a key bound twice would do nothing).
    QList<QKeySequence> teclasRefazer = QKeySequence::keyBindings(QKeySequence::Redo);
    // Where the platform binds only Ctrl+Shift+Z, the list becomes Ctrl+Shift+Z and Ctrl+Y; where
    // Ctrl+Y is already in it, the list stays as it is.
    if (!teclasRefazer.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) teclasRefazer << QKeySequence(Qt::CTRL | Qt::Key_Y);
    refazer->setShortcuts(teclasRefazer);
    // As with undo: without this, one trigger would redo twice.
    disconnect(refazer, &QAction::triggered, &historico, &QUndoStack::redo);
    connect(refazer, &QAction::triggered, this, &TFormMain::Refaz);
    editar->addActions({desfazer, refazer});
    // The signal comes only when the history enters or leaves its clean state, not at every step.
    // A change of file need not cause it, so MostraArquivo refreshes the marker itself.
    connect(&documento_.Historico(), &QUndoStack::cleanChanged, this, &TFormMain::MostraModificacao);
    editar->addSeparator();
    QAction* editarObjeto = acao(*editar, "ActionEditarObjeto", tr("Editar &objeto…"), QKeySequence::UnknownKey);
    editarObjeto->setShortcut(Qt::Key_F2);
    connect(editarObjeto, &QAction::triggered, this, &TFormMain::EditaObjeto);
    // From the list or the view: the object selected in the list.
    QAction* excluir = acao(*editar, "ActionExcluir", tr("E&xcluir"), QKeySequence::Delete);
    connect(excluir, &QAction::triggered, this, &TFormMain::ExcluiObjeto);

    QMenu* exibir = menuBar()->addMenu(tr("E&xibir"));
    // Dereferences the list, which must therefore exist by now. The callback lets the inspector
    // ask this window for a redraw.
    inspetor_ = new TInspetor(Cena(), documento_.Viewport(), *listDisplayFile_, *this, [this] { Redesenha(); });
    QAction* inspecionar = acao(*exibir, "ActionInspecionar", tr("&Inspecionar objeto"), QKeySequence::UnknownKey);
    inspecionar->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    connect(inspecionar, &QAction::triggered, inspetor_, &TInspetor::Mostra);
    exibir->addSeparator();
    QAction* tudo = acao(*exibir, "ActionEnquadrarTudo", tr("Enquadrar &tudo"), QKeySequence::UnknownKey);
    tudo->setShortcut(Qt::Key_Home);
    connect(tudo, &QAction::triggered, this, &TFormMain::EnquadraTudo);
    QAction* selecao = acao(*exibir, "ActionEnquadrarSelecao", tr("Enquadrar &seleção"), QKeySequence::UnknownKey);
    selecao->setShortcut(Qt::SHIFT | Qt::Key_Home);
    connect(selecao, &QAction::triggered, this, &TFormMain::EnquadraSelecao);
    exibir->addSeparator();
    QMenu* recorte = exibir->addMenu(tr("Recorte de &linhas"));
    recorte->setObjectName(QStringLiteral("MenuRecorte"));
    auto* algoritmos = new QActionGroup(this);
    const std::pair<const char*, QString> nomes[] = {{"ActionRecorteCohenSutherland", tr("&Cohen–Sutherland")},
                                                     {"ActionRecorteLiangBarsky", tr("&Liang–Barsky")}};
    // The index serves three tables at once: the names above, acoesRecorte_ and the values of
    // TAlgoritmoRecorte. A new algorithm must take the same position in all of them, or an item
    // would choose another's algorithm.
    for (std::size_t i = 0; i < std::size(nomes); ++i) {
        QAction* escolha = acao(*recorte, nomes[i].first, nomes[i].second, QKeySequence::UnknownKey);
        escolha->setCheckable(true);
        algoritmos->addAction(escolha);  // exclusive by default
        acoesRecorte_[i] = escolha;
        const auto algoritmo = static_cast<TAlgoritmoRecorte>(i);
        // Listens to triggered and not toggled: checking an item from code does not emit
        // triggered, so only the user's choice reaches the document.
        connect(escolha, &QAction::triggered, this, [this, algoritmo] { documento_.DefineAlgoritmoRecorte(algoritmo); });
    }
    MostraAlgoritmo();
    CriaMenuAjuda(*this);

    // Once now, with all the menus in the bar, and again through the callback below. Each run
    // measures the bars and the screen afresh.
    EncaixaNaTela();
    ReencaixaQuandoMudar(*this, [this] { EncaixaNaTela(); });
}

// Sizes the window to show the whole panel, or as much of it as the screen has room for, and then
// centres it. The size is settled in two passes, because a scroll bar on one side takes room from
// the other.
void TFormMain::EncaixaNaTela() {
    // The panel plus the bars above and below it: with a menu bar of 25 pixels and a status bar of
    // 20, 703 by 630.
    const QSize inteira(Largura, Altura + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    const QSize cabe = TamanhoNaTela(*this, inteira);
    // A side that does not fit scrolls, and the other side makes room for its bar where it can.
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A missing height brings a vertical bar, which costs width, and the reverse. If 630 pixels of
    // height are wanted and 600 fit, with a bar of 15, the window asks for 718 by 630.
    const QSize pedida = inteira + QSize(cabe.height() < inteira.height() ? barra : 0,
                                         cabe.width() < inteira.width() ? barra : 0);
    // Beyond this size there would be nothing more to show, so the window cannot be enlarged past
    // it.
    setMaximumSize(pedida);
    // Asked again, because the room added for a scroll bar may itself not fit.
    const QSize tamanho = TamanhoNaTela(*this, pedida);
    // With minimum and maximum equal, the user cannot resize the window. Otherwise it may be made
    // smaller, and the panel scrolls.
    if (tamanho == pedida) setMinimumSize(pedida);  // fixed, as laid out, where the screen has room
    resize(tamanho);
    CentraNaTela(*this);
}

// Creates a row of a group's buttons from a table. The tables only mark their captions for
// translation with QT_TR_NOOP; the translation happens here. Geometry is relative to pai.
void TFormMain::CriaBotoes(QWidget& pai, std::initializer_list<TBotaoComando> botoes) {
    for (const TBotaoComando& botao : botoes)
        connect(&CriaBotao(pai, QString::fromLatin1(botao.Nome), tr(botao.Legenda), botao.Geometria),
                &QPushButton::clicked, this, botao.Comando);
}

QGroupBox& TFormMain::CriaMenu(QWidget& painel) {
    // The left column over the panel's whole height. It is returned so that the other groups can
    // be placed inside it.
    QGroupBox& menu = CriaGrupo(painel, QStringLiteral("GroupBox1"), tr("Menu"), {0, 0, LarguraMenu, Altura});
    QPushButton& incluir = CriaBotao(menu, QStringLiteral("btIncluir"), tr("&Adicionar Objeto"), {5, 128, 100, 25});
    Estilo::AplicaFonteDestacada(incluir);
    connect(&incluir, &QPushButton::clicked, this, &TFormMain::btIncluirClick);

    // Sits beside the button above: that one ends at 5 + 100 = 105, this one runs from 106 to 106
    // + 95 = 201, the group's right edge.
    QPushButton& transformar =
        CriaBotao(menu, QStringLiteral("ButtonTranslada"), tr("&Transformar"), {106, 128, 95, 25});
    Estilo::AplicaFonteDestacada(transformar);
    connect(&transformar, &QPushButton::clicked, this, &TFormMain::ButtonTransladaClick);
    return menu;
}

void TFormMain::CriaGrupoDisplayFile(QGroupBox& menu) {
    QGroupBox& grupo = CriaGrupo(menu, QStringLiteral("GroupBox2"), tr("Display File"), {2, 15, LarguraMenu - 4, 114});
    listDisplayFile_ = new QListWidget(&grupo);  // owned by the group
    listDisplayFile_->setObjectName(QStringLiteral("ListDisplayFile"));
    // Leaves 15 pixels at the top for the group's title and 2 on the other sides, so the list is
    // 193 by 97.
    listDisplayFile_->setGeometry(2, 15, grupo.width() - 4, grupo.height() - 17);
    // Spares the list from measuring each item. It holds because the style sheet below gives every
    // item the same height; items of differing heights would be laid out wrongly.
    listDisplayFile_->setUniformItemSizes(true);
    listDisplayFile_->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; }").arg(AlturaItemLista));
    Estilo::AplicaFonteDestacada(*listDisplayFile_, Estilo::AzulMarinho);
    // The list's events, its keys among them, pass through this window's eventFilter before the
    // list sees them.
    listDisplayFile_->installEventFilter(this);
    // The same slot as F2 in the "Editar" menu, so both ways of editing behave alike.
    connect(listDisplayFile_, &QListWidget::itemDoubleClicked, this, &TFormMain::EditaObjeto);
    Estilo::DestacaTituloGrupo(grupo, Estilo::Verde);
}

void TFormMain::CriaGrupoWindow(QGroupBox& menu) {
    QGroupBox& grupo = CriaGrupo(menu, QStringLiteral("GroupBox3"), tr("Window"), {4, 153, 187, 192});
    // The slots' numbers do not follow the places of the buttons: up is Button2, down Button5,
    // left Button4 and right Button3, around Button1 and Button6 in the middle.
    CriaBotoes(grupo, {{"Button2", QT_TR_NOOP("Cima"), {74, 26, 46, 25}, &TFormMain::Button2Click},
                       {"Button4", QT_TR_NOOP("Esq."), {16, 48, 35, 33}, &TFormMain::Button4Click},
                       {"Button1", QT_TR_NOOP("Aprox."), {56, 53, 39, 25}, &TFormMain::Button1Click},
                       {"Button6", QT_TR_NOOP("Dist."), {95, 53, 42, 25}, &TFormMain::Button6Click},
                       {"Button3", QT_TR_NOOP("Dir."), {140, 47, 36, 34}, &TFormMain::Button3Click},
                       {"Button5", QT_TR_NOOP("Baixo"), {74, 80, 46, 24}, &TFormMain::Button5Click},
                       {"ButtonZoomIn", QT_TR_NOOP("Zoom +"), {56, 128, 81, 25}, &TFormMain::ButtonZoomInClick},
                       {"ButtonZoomOut", QT_TR_NOOP("Zoom -"), {56, 152, 81, 25}, &TFormMain::ButtonZoomOutClick}});
    Estilo::DestacaTituloGrupo(grupo, Estilo::Verde);
}

void TFormMain::CriaGrupoRotacao(QGroupBox& menu) {
    QGroupBox& grupo = CriaGrupo(menu, QStringLiteral("GroupBox6"), tr("Rotação da Window"), {0, 352, 193, 105});
    CriaRotulo(grupo, QStringLiteral("Label1"), tr("Ângulo"), {32, 24, 40, 13});
    edit1_ = &CriaEdit(grupo, QStringLiteral("Edit1"), QStringLiteral("45"), {88, 24, 73, 21});
    // The axis letters are not marked for translation; tr gives back a text it has no translation
    // for, so they show as written.
    CriaBotoes(grupo, {{"Button7", "X", {24, 64, 33, 25}, &TFormMain::Button7Click},
                       {"Button8", "Y", {72, 64, 33, 25}, &TFormMain::Button8Click},
                       {"Button9", "Z", {120, 64, 33, 25}, &TFormMain::Button9Click}});
    Estilo::DestacaTituloGrupo(grupo, Estilo::Verde);
}

void TFormMain::CriaGrupoProjecao(QGroupBox& menu) {
    // Each option carries its TProjecao as data, so the choice can be read as a value and not from
    // its position or caption.
    radioGroup1_ = &CriaGrupoOpcoes(menu, QStringLiteral("RadioGroup1"), tr("Projeção"),
                                    {{tr("Paralela"), QVariant::fromValue(TProjecao::Paralela)},
                                     {tr("Perspectiva"), QVariant::fromValue(TProjecao::Perspectiva)}},
                                    {0, 456, 193, 89});
    // Chosen before the signals are connected, so this first choice does not run RadioGroup1Click
    // while the view port is still to be created.
    SelecionaItem(*radioGroup1_, 0);
    for (QRadioButton* item : radioGroup1_->findChildren<QRadioButton*>())
        connect(item, &QRadioButton::toggled, this, [this](bool marcado) {
            // A change toggles two buttons, the one switched off and the one switched on. Acting
            // only on the second runs the handler once per change.
            if (marcado) RadioGroup1Click();
        });
    Estilo::DestacaTituloGrupo(*radioGroup1_, Estilo::Verde);
}

void TFormMain::CriaGrupoViewPort(QWidget& painel) {
    QGroupBox& grupo = CriaGrupo(painel, QStringLiteral("GroupBox4"), tr("View Port"),
                                 {LarguraMenu, 0, Largura - LarguraMenu, Altura});
    viewPort_ = new ViewPort(&grupo);  // owned by the group
    viewPort_->move(24, 15);
    // The selection over the picture, never in it.
    destaque_ = new TDestaqueSelecao(*viewPort_, Cena(), documento_.Viewport());
    // The selected slot is read when the signal arrives, not stored here. With destaque_ as the
    // context, the connection ends when it is destroyed.
    connect(listDisplayFile_, &QListWidget::itemSelectionChanged, destaque_,
            [this] { destaque_->Mostra(SlotSelecionado()); });
    // Below the picture, in the room the group has under it.
    labelCoordenadas_ = &CriaRotulo(grupo, QStringLiteral("LabelCoordenadas"), QString(),
                                    {24, 15 + ViewPort::Altura + 2, ViewPort::Largura, 16});
}

void TFormMain::ArquivoMudou() { MostraArquivo(); }

void TFormMain::MostraArquivo() {
    const QString& arquivo = documento_.Arquivo();
    setWindowTitle(arquivo.isEmpty() ? Legenda() : QString());  // an empty title gives way to the file's name
    setWindowFilePath(NomeLegivel(arquivo));
    // Comes last: Qt shows the modified marker only in a title with its placeholder, which the
    // title made from the file path has.
    MostraModificacao();
}

// The caption has no place for the marker: with no file there is none. It follows the
// history's signals, which must not fail: out of memory, the marker waits for the next.
void TFormMain::MostraModificacao() {
    // An exception must not pass through Qt's signal code. Only running out of memory is absorbed;
    // any other exception still goes on.
    try {
        setWindowModified(Modificada() && !documento_.Arquivo().isEmpty());
    } catch (const std::bad_alloc&) {
    }
}
