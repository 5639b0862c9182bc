#include "document/uDocumento.h"

#include "document/uCenaInicial.h"
#include "document/uVistaDocumento.h"
#include "files/uArquivoCena.h"
#include "files/uArquivoObj.h"
#include "files/uErroArquivo.h"
#include "files/uImportacao.h"
#include "history/uPassoDisplayFile.h"
#include "history/uPassoNavegacao.h"
#include "history/uPassoSubstituicao.h"
#include "history/uPassoTransformacao.h"
#include "history/uPassoZoom.h"
#include "platform/uMensagem.h"
#include "raster/uExportaImagem.h"

namespace {

// At least this many of the latest steps can be undone.
constexpr int LimiteHistorico = 100;

// The names of the steps, as the "Editar" menu shows them after "Desfazer" and "Refazer".
QString NomeDoMovimento(TMovimento movimento) {
    switch (movimento) {
        case TMovimento::Direita: return TDocumento::tr("Mover à direita");
        case TMovimento::Esquerda: return TDocumento::tr("Mover à esquerda");
        case TMovimento::Cima: return TDocumento::tr("Mover para cima");
        case TMovimento::Baixo: return TDocumento::tr("Mover para baixo");
        case TMovimento::Aproximar: return TDocumento::tr("Aproximar");
        case TMovimento::Afastar: return TDocumento::tr("Afastar");
    }
    return {};
}

QString NomeDaRotacao(TEixo eixo) { return TDocumento::tr("Rotação da Window em %1").arg(QChar(LetraDoEixo(eixo))); }

// Runs a file operation; its failure is shown to the user and gives false.
template <class Operacao>
bool SemFalha(Operacao operacao) {
    try {
        operacao();
        return true;
    } catch (const TErroArquivo& erro) {
        MostraMensagem(erro.what());
        return false;
    }
}

}  // namespace

TDocumento::TDocumento() : viewport_(ViewportInicial()), cena_(WindowInicial(viewport_)) {
    historico_.setUndoLimit(LimiteHistorico);
    MontaCenaInicial(cena_, viewport_);
}

TDocumento::~TDocumento() = default;

bool TDocumento::AbreCena(const QString& caminho) {
    if (!SemFalha([&] { AplicaConteudo(LeCena(caminho), cena_); })) return false;
    ComecaHistoria(caminho);
    return true;
}

bool TDocumento::SalvaCena(const QString& caminho) {
    if (!SemFalha([&] { GravaCena(caminho, cena_); })) return false;
    historico_.setClean();
    DefineArquivo(caminho);
    return true;
}

bool TDocumento::ImportaObj(const QString& caminho) {
    std::vector<std::unique_ptr<TObjeto>> objetos;
    if (!SemFalha([&] { objetos = LeObj(caminho); })) return false;
    const int slot = cena_.NumObjetos() + 1, quantidade = static_cast<int>(objetos.size());
    if (quantidade == 0) return true;
    escalaDaImportacao_ = ImportaModelo(std::move(objetos), cena_, ajusteAoImportar_);
    Registra(TPassoDisplayFile::Inclusao(tr("Importar OBJ"), cena_, *this, slot, quantidade));
    EntradasIncluidas(slot, quantidade);
    Redesenha();
    return true;
}

bool TDocumento::ExportaObj(const QString& caminho) const {
    return SemFalha([&] { GravaObj(caminho, cena_); });
}

bool TDocumento::ExportaImagem(const QString& caminho, int escala) {
    return SemFalha([&] { ::ExportaImagem(caminho, cena_, viewport_, escala); });
}

bool TDocumento::AbreArquivo(const QString& caminho) {
    return EModeloObj(caminho) ? ImportaObj(caminho) : AbreCena(caminho);
}

void TDocumento::Novo() {
    MontaCenaInicial(cena_, viewport_);
    ComecaHistoria({});
}

void TDocumento::ComecaHistoria(const QString& arquivo) {
    historico_.clear();
    DefineArquivo(arquivo);
    if (vista_) vista_->CenaRecomecada();
}

void TDocumento::DefineArquivo(const QString& arquivo) {
    arquivo_ = arquivo;
    if (vista_) vista_->ArquivoMudou();
}

void TDocumento::Adiciona(std::unique_ptr<TObjeto> objeto) {
    cena_.Adicionar(std::move(objeto));
    const int slot = cena_.NumObjetos();
    Registra(TPassoDisplayFile::Inclusao(tr("Adicionar Objeto"), cena_, *this, slot, 1));
    EntradasIncluidas(slot, 1);
    Redesenha();
}

void TDocumento::Exclui(int slot) {
    Registra(TPassoDisplayFile::Exclusao(tr("Excluir"), cena_, *this, slot, cena_.Retirar(slot)));
    EntradasRetiradas(slot, 1);
    Redesenha();
}

void TDocumento::Substitui(int slot, std::unique_ptr<TObjeto> objeto) {
    Registra(TPassoSubstituicao::Executa(tr("Editar objeto"), cena_, *this, slot, std::move(objeto)));
    Redesenha();
}

void TDocumento::Transforma(int slot, const QString& nome, const TTransformacao& transformacao) {
    Registra(TPassoTransformacao::Executa(nome, cena_, *this, slot, transformacao));
    Redesenha();
}

void TDocumento::Navega(const QString& nome, const TNavegacao& navegacao) {
    Registra(TPassoNavegacao::Executa(nome, cena_, *this, navegacao));
    Redesenha();
}

void TDocumento::Navega(TMovimento movimento) { Navega(NomeDoMovimento(movimento), TNavegacao::Movimento(movimento)); }

void TDocumento::RotacionaWindow(TEixo eixo, int angulo) {
    Navega(NomeDaRotacao(eixo), TNavegacao::RotacaoDaWindow(eixo, angulo));
}

void TDocumento::DefineProjecao(bool perspectiva) {
    const QString nome = perspectiva ? tr("Projeção Perspectiva") : tr("Projeção Paralela");
    Navega(nome, TNavegacao::Projecao(perspectiva));
}

void TDocumento::Arrasta(double dx, double dy) {
    Registra(TPassoNavegacao::Executa(tr("Arrastar"), cena_, *this, TNavegacao::Arraste(dx, dy)));
}

void TDocumento::ZoomNoCursor(TZoom zoom, int passos, double x, double y) {
    Navega(zoom == TZoom::Mais ? tr("Zoom +") : tr("Zoom -"), ZoomNoPonto(cena_, zoom, passos, x, y));
}

void TDocumento::EnquadraTudo() { Enquadra(tr("Enquadrar tudo"), CaixaDaCena(cena_)); }

void TDocumento::EnquadraSlot(int slot) { Enquadra(tr("Enquadrar seleção"), CaixaDoSlot(cena_, slot)); }

void TDocumento::Enquadra(const QString& nome, const std::optional<TCaixa>& caixa) {
    if (!caixa) return;
    const TEnquadramento enquadramento = EnquadramentoDe(cena_, *caixa);
    Navega(nome, TNavegacao::MovimentoEWindow(enquadramento.Deslocamento, enquadramento.Limites));
}

void TDocumento::AplicaZoom(TZoom zoom) {
    // A refused step has already been undone, with its message; either way the
    // picture shows the window as it now is.
    PassoDeZoom(zoom);
    Redesenha();
}

void TDocumento::PassoDeZoom(TZoom zoom) {
    const QString nome = zoom == TZoom::Mais ? tr("Zoom +") : tr("Zoom -");
    Registra(TPassoZoom::Executa(nome, cena_, *this, zoom));
}

void TDocumento::Registra(std::unique_ptr<TPasso> passo) {
    if (passo) historico_.push(passo.release());  // the history owns its steps
}

void TDocumento::Redesenha() {
    if (vista_) vista_->Redesenha();
}

void TDocumento::EntradasIncluidas(int slot, int quantidade) {
    if (vista_) vista_->EntradasIncluidas(slot, quantidade);
}

void TDocumento::EntradasRetiradas(int slot, int quantidade) {
    if (vista_) vista_->EntradasRetiradas(slot, quantidade);
}

void TDocumento::ProjecaoRestaurada() {
    if (vista_) vista_->ProjecaoRestaurada();
}
