#pragma once
#include <QString>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/uObjeto3d.h"
#include "ui/uDialogoConfirmado.h"
#include "viewing/uClasse.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TCena;
class TSuperficie;
class TTabelaWireFrame;

// The modal dialog "Incluir Objetos" in which the user describes one new object:
// a name, a kind (the active tab) and its geometry. It builds nothing itself; the
// add command reads its fields and texts once it closes confirmed. What the user
// types stays in the controls from one showing to the next. Filled with an object
// to edit it is "Editar Objeto", with only that object's page to choose.
class TFormIncluir : public TDialogoConfirmado {
    Q_OBJECT

public:
    // The cena is read for copying the control points of one of its surfaces.
    TFormIncluir(const TCena& cena, QWidget* parent);
    ~TFormIncluir() override;

    // The X, Y and Z texts of a point: a grid row or three edit boxes.
    using TTextosPonto = std::array<QString, 3>;

    // The kind of the active tab at the last OK (Outra before the first), and its
    // name: "Ponto", "Reta", "Poligono", "Bezier", "Spline", "WireFrame" or
    // "Superficie" (empty before the first OK).
    TClasse ClasseObjeto() const { return classeObjeto_; }
    std::string TipoObjeto() const { return NomeDaClasse(classeObjeto_); }
    // The rows of the vertex table SGWireFrame: vertices added with "Adiciona
    // Ponto" since the dialog was last shown, as changed or removed in the table;
    // only the first NumVertices() records of Vertices() are meaningful.
    int NumVertices() const;
    const TTabelaVertices& Vertices() const { return vertices_; }
    // Record k (from 1) with the exact values of the cells that the edit filled and
    // the user left alone.
    void AplicaVerticesExatos(int k, TVertice& vertice) const;

    // Records the kind of the active tab and tells whether the name (and, for a
    // point or a line, every coordinate) is filled in.
    bool ValidaCampos() override;
    // A wireframe needs a vertex, every cell of its table a number and every link
    // a vertex of it: else a message says which, and OK waits.
    bool ConfereConteudo() override;

    QString NomeObjeto() const;
    TTextosPonto CoordenadasPonto() const;
    // The start point's texts, then the end point's.
    std::array<TTextosPonto, 2> CoordenadasReta() const;
    // Every point row of the grid of a kind's page (Poligono, Bezier, Spline or
    // Superficie), in order.
    std::vector<TTextosPonto> LinhasGrade(TClasse classe) const;

    // Lists the cena's surfaces by name, in display-file order, the first selected.
    void AtualizaListaSuperficies();

    // Filling the dialog with an object to edit: the name and the kind's tab, the
    // only one enabled, and the title "Editar Objeto" until ModoInclusao; the
    // fields of a point or a line; a grid's rows from the first, the others emptied
    // (no more than LinhasDaGrade); the vertex table that the next showing starts
    // with instead of an empty one, as shown and with the exact records behind it.
    void MostraObjeto(const QString& nome, TClasse classe);
    void ModoInclusao();
    void DefineCoordenadasPonto(const TTextosPonto& textos);
    void DefineCoordenadasReta(const std::array<TTextosPonto, 2>& textos);
    int LinhasDaGrade(TClasse classe) const;
    void DefineLinhasGrade(TClasse classe, const std::vector<TTextosPonto>& linhas);
    void CarregaVertices(std::span<const TVertice> mostrados, std::span<const TVertice> exatos);
    // Whether the vertex table holds exactly what CarregaVertices put in it.
    bool VerticesIntactos() const;

protected:
    // Each showing starts with the vertex count at zero and the name selected in its
    // field, ready to be typed over.
    void showEvent(QShowEvent* evento) override;
    // Enter in a vertex field adds the vertex, as "Adiciona Ponto" does; anywhere
    // else it goes to the focused button or to OK.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Button3Click();
    void ButtonRemovePontoClick();
    void BitBtn1Click();
    // The counter and the records follow the table.
    void VerticesMudaram();

    // The cena's surfaces in display-file order.
    std::vector<const TSuperficie*> Superficies() const;
    QTableWidget& Grade(TClasse classe) const;

    void CriaPaginaPonto();
    void CriaPaginaReta();
    void CriaPaginaWireFrame();
    void CriaPaginaSuperficie();
    void CriaPaginaGrade(TClasse classe, const char* nomeGrade, int linhas,
                         std::span<const std::array<const char*, 3>> padrao);

    const TCena& cena_;
    TClasse classeObjeto_ = TClasse::Outra;
    int verticesCarregados_ = 0;   // the rows the edit put in the table
    bool manterVertices_ = false;  // the next showing starts with them
    TTabelaVertices vertices_{};
    std::unique_ptr<TTabelaWireFrame> tabelaWireFrame_;

    // Controls, owned by the dialog through Qt's parent-child tree (uFormIncluirObjetosLayout.cpp).
    QLineEdit* editNome_ = nullptr;
    QTabWidget* paginas_ = nullptr;
    std::array<QLineEdit*, 3> editsPonto_{};
    std::array<QLineEdit*, 6> editsReta_{};
    std::array<QLineEdit*, 9> editsVertice_{};
    QPushButton* adicionaPonto_ = nullptr;
    QLabel* npontos_ = nullptr;
    QTableWidget* sgWireFrame_ = nullptr;
    std::array<QTableWidget*, Classes.size()> grades_{};  // by kind; none for a kind without a grid
    QComboBox* comboSuperficie_ = nullptr;
    QComboBox* comboDe_ = nullptr;
    QComboBox* comboPara_ = nullptr;
};
