/*
 * Implements the shared base of the program's windows. The constructor copies the session objects
 * from the main window through the factory. The toolbar sequences call the virtual hooks in a
 * fixed order: the audit record is prepared, then the descendant's step runs, then the messages
 * and the editing state follow. The wait window disables every other visible top-level window and
 * later restores them, together with the activation and focus they had. The report helpers build
 * the report runner with the session's services. The key and window events handle Enter and Esc,
 * and set or remember the frame's size inside the MDI area.
 */
#include "ui/frmpadrao.h"

#include "access/historico.h"
#include "access/parametro.h"
#include "access/usuario.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/padrao.h"
#include "ui/autorizador.h"
#include "ui/fabricajanelas.h"
#include "ui/frmrelbase.h"
#include "ui/leituraaosair.h"
#include "ui/frmaguarde.h"
#include "ui/janelaprincipal.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/projetorelatorio.h"
#include "ui/relatoriograde.h"
#include "ui/relatorio/servicoimpressao.h"
#include "ui/servicomensagemjanela.h"
#include "util/configuracao.h"
#include "util/versao.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QSysInfo>

namespace {

// How many pixels the frame lacks to show its title whole: the style writes the title in bold
// in the title bar's label, less a margin, and cuts it with "…" where it does not fit.
int larguraQueFaltaAoTitulo(const QMdiSubWindow *moldura)
{
    // An empty title needs no width.
    const QString titulo = moldura->windowTitle();
    if (titulo.isEmpty())
        return 0;
    QStyleOptionTitleBar opcao;
    opcao.initFrom(moldura);
    opcao.subControls = QStyle::SC_All;
    opcao.titleBarFlags = moldura->windowFlags();
    opcao.titleBarState = moldura->windowState();
    opcao.text = titulo;
    QStyle *estilo = moldura->style();
    // The title bar spans the frame's full width, with the height the style gives a title bar.
    opcao.rect = QRect(0, 0, moldura->width(), estilo->pixelMetric(QStyle::PM_TitleBarHeight, &opcao, moldura));
    const QRect rotulo = estilo->subControlRect(QStyle::CC_TitleBar, &opcao, QStyle::SC_TitleBarLabel, moldura);
    QFont fonte = QApplication::font("QMdiSubWindowTitleBar");
    fonte.setBold(true);
    constexpr int margemDoEstilo = 16;
    // For example, a bold title 300 px wide with a 250 px label lacks 300 + 16 - 250 = 66 px. A
    // result of zero or less means the title already fits.
    return QFontMetrics(fonte).horizontalAdvance(titulo) + margemDoEstilo - rotulo.width();
}

// Draws a button as the default one while its field has the focus.
class MarcaBotaoPadrao : public QObject
{
public:
    // The filter is a child of the field, so it is deleted with it. The button is held by
    // QPointer, so a button deleted first is simply ignored.
    MarcaBotaoPadrao(QWidget *campo, QPushButton *botao) : QObject(campo), vlBotao(botao) {}

    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (vlBotao && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
            vlBotao->setDefault(evento->type() == QEvent::FocusIn);
        // The focus event is never consumed; the field still gets it.
        return false;
    }

private:
    QPointer<QPushButton> vlBotao;
};

} // namespace

TfrmPadrao::TfrmPadrao(const TContextoJanela &contexto, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      vlFabrica(contexto.vlFabrica)
{
    // The factory reference is stored and must outlive the window. The session values are taken
    // from the main window once, at construction.
    const IJanelaPrincipal &principal = vlFabrica.Principal();
    vgUsuario = principal.Usuario();
    vgPath = principal.Path();
    vgImpressora = principal.Impressora();
    vgImagemAtivo = &principal.ImagemAtivo();
    vgNomeComputador = principal.NomeComputador();
    InstalarPreviaTeclado();
}

TfrmPadrao::~TfrmPadrao()
{
    // A window destroyed while its wait window is up still re-enables the windows it disabled.
    FecharAguarde();
}

void TfrmPadrao::inicializar()
{
    DesabilitarCampos();
    vSysInfo = QSysInfo::prettyProductName();
    RegistrarInformacao(QStringLiteral("Form aberto."));
}

void TfrmPadrao::PrepararHistorico()
{
    // The record is created on first use and reused. Every field is reset below, so nothing from
    // the previous change carries into the next one.
    if (!vgHistorico)
        vgHistorico = std::make_unique<THistorico>();
    // No time of its own: the database stamps the server's.
    vgHistorico->DataHora = QDateTime();
    // Code 0 when there is no session user.
    vgHistorico->CodigoUsuario = vgUsuario ? vgUsuario->Codigo : 0;
    vgHistorico->CodigoFuncao = vgCodigoFuncao;
    vgHistorico->Estacao = vgNomeComputador;
    vgHistorico->Modulo = NomeAplicacao();
    vgHistorico->Versao = VersaoExe();
    vgHistorico->Observacao.clear();
    vgHistorico->Autorizacao.clear();
}

void TfrmPadrao::DesabilitarCampos()
{
    vgHabilitado = false;
}

void TfrmPadrao::HabilitarCampos()
{
    vgHabilitado = true;
}

void TfrmPadrao::LiberarObjetos()
{
    vgHistorico.reset();
}

void TfrmPadrao::Novo()
{
    Limpar();
}

void TfrmPadrao::Salvar()
{
    RegistrarInformacao(QStringLiteral("Salvando registro..."));
    // The audit record is prepared before SalvarRegistro, so the descendant can fill Observacao.
    // If SalvarRegistro raises, neither the success message nor the return to browsing happens.
    PrepararHistorico();
    SalvarRegistro();
    RegistrarInformacao(QStringLiteral("Registro salvo com sucesso."));
    Mensagens().Informacao(QStringLiteral("Registro salvo com sucesso!"), QStringLiteral("Sucesso"));
    DesabilitarCampos();
}

void TfrmPadrao::Excluir()
{
    // The question defaults to No, so an accidental Enter keeps the record.
    if (!Mensagens().Confirmar(QStringLiteral("Deseja EXCLUIR o registro selecionado?"), QStringLiteral("Excluir"),
                               TIconeMensagem::Aviso, TRespostaPadrao::Nao))
        return;
    RegistrarInformacao(QStringLiteral("Excluindo registro..."));
    PrepararHistorico();
    ExcluirRegistro();
    RegistrarInformacao(QStringLiteral("Registro excluído com sucesso."));
    Mensagens().Informacao(QStringLiteral("Registro excluído com sucesso!"), QStringLiteral("Sucesso"));
    Limpar();
    DesabilitarCampos();
    FocarProximoControle(this);
}

void TfrmPadrao::Cancelar()
{
    // While browsing there is nothing to lose, so the window closes without asking.
    if (!vgHabilitado) {
        Fechar();
        return;
    }
    if (!Mensagens().Pergunta(QStringLiteral("Deseja CANCELAR a digitação?"), QStringLiteral("Cancelar"),
                              TRespostaPadrao::Nao))
        return;
    DesabilitarCampos();
    Limpar();
}

void TfrmPadrao::ValidarAcesso()
{
    // Without a session user, access is always refused.
    if (!vgUsuario || !vgUsuario->TemFuncao(vgCodigoFuncao))
        GerarErro(QStringLiteral("Acesso não permitido!\rVocê não tem permissão de acesso para esta função."));
}

int TfrmPadrao::ValidarPermissao(int pCodigoFuncao)
{
    // The session user is allowed without any question, and no authorisation is written to the
    // audit row.
    if (vgUsuario && vgUsuario->TemFuncao(pCodigoFuncao))
        return vgUsuario->Codigo;
    std::unique_ptr<TUsuario> autorizador;
    if (Mensagens().Confirmar(QStringLiteral("Função não permitida!\rVocê não tem permissão para executar essa "
                                             "função.\rDeseja solicitar autorização de outro usuário?"),
                              QString(), TIconeMensagem::Erro, TRespostaPadrao::Sim)) {
        autorizador = SolicitarAutorizacao();
        // A supervisor who also lacks the function counts as a cancelled request.
        if (autorizador && !autorizador->TemFuncao(pCodigoFuncao))
            autorizador.reset();
    }
    // GerarErro never returns, so autorizador is non-null from here on.
    if (!autorizador)
        GerarErro(QStringLiteral("Operação cancelada!\rUsuário sem permissão."));
    // The audit row of the change names who allowed it.
    if (vgHistorico)
        vgHistorico->Autorizacao = QStringLiteral("%1 - %2").arg(autorizador->Codigo).arg(autorizador->Nome);
    return autorizador->Codigo;
}

std::unique_ptr<TUsuario> TfrmPadrao::SolicitarAutorizacao()
{
    return vlFabrica.Servicos().autorizador.SolicitarAutorizacao(vlFabrica, this);
}

void TfrmPadrao::DefinirAtalhos(const QList<TAtalhos> &atalhos)
{
    vgAtalhos = atalhos;
    // The main window enables its buttons from the new list immediately.
    vlFabrica.Principal().HabilitarAtalhos();
}

void TfrmPadrao::MostrarAguarde()
{
    // A call while a wait window is already open does nothing.
    if (vlAguarde)
        return;
    vlAguarde = std::make_unique<TfrmAguarde>();
    // The window the user works in. Right after an earlier wait the desktop may not have given
    // it back the activation yet (that arrives through the event loop): it is still the one to
    // return to, with the control its user was in.
    vlAtivaAntesAguarde = QApplication::activeWindow() ? QApplication::activeWindow() : window();
    vlFocoAntesAguarde = QApplication::focusWidget() ? QApplication::focusWidget() : window()->focusWidget();
    // Only visible, enabled top-level windows are disabled and listed, so a window that was
    // already disabled stays disabled after FecharAguarde.
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (janela != vlAguarde.get() && janela->isVisible() && janela->isEnabled()) {
            janela->setEnabled(false);
            vgWindowList.append(janela);
        }
    }
    vlAguarde->show();
    // Painted now, without running the event loop: the operation that follows keeps it waiting,
    // and no queued step of this or another window may run in the middle of the operation.
    vlAguarde->repaint();
}

void TfrmPadrao::FecharAguarde()
{
    // A listed window destroyed during the wait is skipped through its QPointer.
    for (const QPointer<QWidget> &janela : std::as_const(vgWindowList)) {
        if (janela)
            janela->setEnabled(true);
    }
    vgWindowList.clear();
    // The windows are re-enabled first, because a disabled window cannot take activation or focus.
    vlAguarde.reset();
    // Disabling took the keyboard away; the operator goes on typing where he was.
    if (vlAtivaAntesAguarde)
        vlAtivaAntesAguarde->activateWindow();
    if (vlFocoAntesAguarde)
        vlFocoAntesAguarde->setFocus(Qt::OtherFocusReason);
    vlAtivaAntesAguarde.clear();
    vlFocoAntesAguarde.clear();
}

void TfrmPadrao::ExecutarRelatorio(const QString &pNomeRelatorio, const TDadosRelatorio &pDados, TDestinoRelatorio pDestino,
                                   const QString &pArquivo)
{
    // A PDF destination with no file name raises before the project is even opened.
    if (pDestino == TDestinoRelatorio::ArquivoPdf && pArquivo.isEmpty())
        GerarErro(QStringLiteral("Informe o arquivo PDF do relatório %1.").arg(pNomeRelatorio));
    const TProjetoRelatorio projeto = TProjetoRelatorio::Abrir(LocalizarProjetoRelatorio(vgPath));
    TDescricaoRelatorio descricao = projeto.Relatorio(pNomeRelatorio);
    // The project's parameters, which its footer shows.
    const QString usuario = vgUsuario ? QStringLiteral("%1 - %2").arg(vgUsuario->Codigo).arg(vgUsuario->Nome) : QString();
    const TRodapeRelatorio parametros{NomeAplicacao(), VersaoExe(), usuario};
    descricao.DefinirVariavel(QStringLiteral("Modulo"), parametros.modulo);
    descricao.DefinirVariavel(QStringLiteral("Versao"), parametros.versao);
    descricao.DefinirVariavel(QStringLiteral("Usuario"), parametros.usuario);
    RegistrarInformacao(QStringLiteral("Executando relatório %1.").arg(pNomeRelatorio));
    ExecutorRelatorio(parametros).Executar(std::move(descricao), pDados, pDestino, windowTitle(), pArquivo);
}

void TfrmPadrao::ImprimirGrade(const TGradeLista &grade, const QString &titulo)
{
    const TRelatorioGrade lista = TRelatorioGrade::DaGrade(grade, titulo);
    RegistrarInformacao(QStringLiteral("Imprimindo a lista %1.").arg(titulo));
    ExecutorRelatorio().Executar(lista.descricao, lista.dados, TDestinoRelatorio::Visualizacao, titulo);
}

void TfrmPadrao::ImprimirModelo(TFrmRelBase &modelo, const RowSet &linhas, bool analitico, const QString &tituloSemDados)
{
    // The template's variable gets "1" for analytic and "0" otherwise.
    modelo.DefinirVariavel(QStringLiteral("vDrillDown"), analitico ? QStringLiteral("1") : QStringLiteral("0"));
    modelo.CdsRelBase = linhas;
    if (modelo.CdsRelBase.Vazio()) {
        Mensagens().Informacao(QStringLiteral("Não há dados para gerar relatório..."), tituloSemDados);
        return;
    }
    try {
        modelo.MostrarRelatorio();
    } catch (const std::exception &erro) {
        RegistrarInformacao(QStringLiteral("Falha ao gerar o relatório: ") + QString::fromUtf8(erro.what()));
        GerarErro(QStringLiteral("Problema ao Gerar o Relatório!"));
    }
}

TRodapeRelatorio TfrmPadrao::RodapeRelatorio() const
{
    // This differs from ExecutarRelatorio's parameters, which use NomeAplicacao and "code - name"
    // where this uses the title and the name alone.
    return TRodapeRelatorio{TituloAplicacao(), VersaoExe(), vgUsuario ? vgUsuario->Nome : QString()};
}

TExecutorRelatorio TfrmPadrao::ExecutorRelatorio(const TRodapeRelatorio &rodape) const
{
    // The parent widget is null when the main window object is not a QWidget.
    return TExecutorRelatorio(TServicosRelatorio{Mensagens(), Arquivos(), ImpressaoDaAplicacao()}, rodape,
                              QDir(vgPath).filePath(QStringLiteral("Relatorio")),
                              dynamic_cast<QWidget *>(&vlFabrica.Principal()));
}

QString TfrmPadrao::LerParametro(const QString &pNome)
{
    return TParametro::PegarParametro(pNome);
}

QString TfrmPadrao::NomeClasse() const
{
    // typeid of *this names the dynamic class, so each descendant logs under its own name.
    return padrao::NomeClasse(typeid(*this));
}

bool TfrmPadrao::Proteger(const std::function<void()> &acao)
{
    return limiteerros::Proteger(Mensagens(), acao, this);
}

IServicoMensagem &TfrmPadrao::mensagensDoLimite() const
{
    return Mensagens();
}

void TfrmPadrao::RegistrarInformacao(const QString &texto)
{
    padrao::Registrar(NomeClasse(), llInfo, texto);
}

void TfrmPadrao::GerarErro(const QString &texto)
{
    padrao::GerarErro(NomeClasse(), texto);
}

QString TfrmPadrao::LerCampoNumerico(QLineEdit *campo, const QString &nome, const QString &outros)
{
    const QString texto = campo->text().trimmed();
    for (const QChar c : texto) {
        // GerarErro never returns, so the first bad character stops the read. For example, "12A"
        // raises at "A", "12%" passes when outros is "%", and "" returns "".
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && !outros.contains(c)) {
            campo->setFocus();
            GerarErro(nome + QStringLiteral(" inválido!\rInforme somente números."));
        }
    }
    return texto;
}

bool TfrmPadrao::TeclaPrevia(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A focused button is passed like any other control: the operator who presses Enter
        // to move on never fires it by accident.
        const QPointer<QPushButton> padrao = vlBotoesPadrao.value(focusWidget());
        if (padrao && padrao->isEnabled() && padrao->isVisible())
            padrao->click();
        else
            FocarProximoControle(this);
        return true;
    }
    case Qt::Key_Escape:
        // An embedded window, or one in editing, leaves Esc unhandled so that other handlers see
        // it.
        if (!isWindow() || vgHabilitado)
            return false;
        Fechar();
        return true;
    default:
        return false;
    }
}

void TfrmPadrao::AoSairDoCampo(QLineEdit *campo, std::function<void()> leitura)
{
    // The reading runs through Proteger, so an error raised when the field loses focus is shown
    // and does not escape into the event loop.
    new TLeituraAoSair(campo, [this, leitura = std::move(leitura)] { Proteger(leitura); });
}

void TfrmPadrao::DefinirBotaoPadrao(QWidget *campo, QPushButton *botao)
{
    // TeclaPrevia uses the map to decide which button Enter presses, while the filter handles the
    // drawing.
    vlBotoesPadrao.insert(campo, botao);
    campo->installEventFilter(new MarcaBotaoPadrao(campo, botao));
}

void TfrmPadrao::keyPressEvent(QKeyEvent *evento)
{
    // Esc is TeclaPrevia's and the main window's: QDialog would close the window even while
    // the user is typing.
    if (evento->key() == Qt::Key_Escape) {
        // Ignoring the event lets it propagate to the parent, and QDialog never sees Esc.
        evento->ignore();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfrmPadrao::closeEvent(QCloseEvent *evento)
{
    LiberarObjetos();
    if (auto *moldura = qobject_cast<QMdiSubWindow *>(parentWidget()); vlOcuparArea && moldura) {
        try {
            // Only windows that occupy the work area and sit in an MDI frame remember their
            // geometry; the frame's rectangle is what is stored.
            TConfiguracao::GravarGeometriaJanela(NomeClasse(), moldura->geometry());
        } catch (const ErroVexo &) {
            // A read-only configuration file costs the size next time, never the closing.
        }
    }
    QDialog::closeEvent(evento);
}

void TfrmPadrao::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Sizing happens on the first show only; later shows keep what the user did.
    if (vlJaMostrada)
        return;
    vlJaMostrada = true;
    auto *moldura = qobject_cast<QMdiSubWindow *>(parentWidget());
    QMdiArea *area = moldura ? moldura->mdiArea() : nullptr;
    if (!area)
        return;
    const QRect espaco = area->viewport()->rect();
    if (!vlOcuparArea) {
        // A window of the size it was made: wide enough for its title, as the area allows.
        if (const int falta = larguraQueFaltaAoTitulo(moldura); falta > 0)
            moldura->resize(qMin(moldura->width() + falta, espaco.width()), moldura->height());
        return;
    }
    // The place remembered, kept inside the work area as it is now (a smaller screen, another
    // resolution); the whole area the first time.
    QRect lembrada = TConfiguracao::GeometriaJanela(NomeClasse());
    // A stored rectangle smaller than 200 by 150, which includes none stored yet, is replaced by
    // the whole area.
    if (lembrada.width() < 200 || lembrada.height() < 150)
        lembrada = espaco;
    lembrada.setSize(lembrada.size().boundedTo(espaco.size()));
    // For example, a stored (900, 500, 800×600) in a 1024×768 area keeps its size and moves to x =
    // min(900, 224) = 224, y = min(500, 168) = 168.
    lembrada.moveTopLeft(QPoint(qBound(0, lembrada.x(), espaco.width() - lembrada.width()),
                                qBound(0, lembrada.y(), espaco.height() - lembrada.height())));
    moldura->setGeometry(lembrada);
}

void TfrmPadrao::Fechar()
{
    // Inside the main window the frame is closed, so it disappears together with the window.
    if (auto *moldura = qobject_cast<QMdiSubWindow *>(parentWidget()))
        moldura->close();
    else
        close();
}

IServicoMensagemJanela &TfrmPadrao::Mensagens() const
{
    // All the service accessors read from the factory's services, so they are shared by the
    // session's windows.
    return vlFabrica.Servicos().mensagens;
}

IServicoArquivo &TfrmPadrao::Arquivos() const
{
    return vlFabrica.Servicos().arquivos;
}

IServicoSom &TfrmPadrao::Som() const
{
    return vlFabrica.Servicos().som;
}

IServicoUrl &TfrmPadrao::Url() const
{
    return vlFabrica.Servicos().url;
}
