/*
 * Builds this module's main window on the shared frame: the constructor sets the module code and
 * fills the menu bar. Most entries hand a window type and a key to AbrirJanela, so a second click
 * brings the open window forward instead of creating another one. Entries passing true run the
 * window's access check before showing it, while the report and monitor entries pass false.
 * EntradaMenu searches the finished menu bar by caption, so it finds entries only after montarMenu
 * has run in the constructor.
 */
#include "app/frmprincipal.h"

#include "app/frmnotasversao.h"
#include "app/frmsobre.h"
#include "boxes/caixa.h"
#include "boxes/frmcaixacadastrar.h"
#include "boxes/frmcaixaretorno.h"
#include "boxes/frmqrpcaixastatus.h"
#include "boxes/frmrelatorioetiquetacaixa.h"
#include "loads/frmcargacadastrar.h"
#include "loads/frmcargaconferir.h"
#include "loads/frmcargaregistrarentrega.h"
#include "loads/frmcargaregistrarsaida.h"
#include "loads/frmrelatorioacompanhamentocarregamento.h"
#include "loads/frmrelatoriocargastatus.h"
#include "loads/frmrelatorioconferenciacarga.h"
#include "outbound/frmrelanaliseporcliente.h"
#include "outbound/frmrelatorioacompanhamentoconferenciasaida.h"
#include "outbound/frmrelatorioexpedicaoanaliseusuario.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/frmrelatoriosaidastatus.h"
#include "outbound/frmrelatoriosaidavolume.h"
#include "outbound/frmrelatoriosaidavolumestatus.h"
#include "outbound/frmsaidaintegrarerp.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "stock/frmrelatorioestoqueexpedicao.h"
#include "transport/frmrelatoriocaixassitrotacli.h"
#include "ui/frmconfigurarestacao.h"

#include <QMenu>
#include <QMenuBar>

TfrmPrincipal::TfrmPrincipal(TdmPrincipal &dm, const TServicosJanela &servicos, QWidget *parent)
    : TfrmPadraoPrincipal(dm, servicos, parent)
{
    // The base leaves vgCodigoModulo at 0, and this module's code (8) replaces it here, in the
    // constructor, before the window can be shown and the shared frame runs its login.
    vgCodigoModulo = CodigoModulo;
    montarMenu();
}

void TfrmPrincipal::montarMenu()
{
    // The "&" marks the Alt shortcut letter, and it stays part of the action's text, which is what
    // EntradaMenu compares against.
    QMenu *cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
    QMenu *caixa = cadastros->addMenu(QStringLiteral("Cai&xa"));
    // The key is the class name as a literal, and AbrirJanela looks up open windows by it, so a
    // misspelt key would let the same window open twice.
    AdicionarEntrada(caixa, QStringLiteral("Cai&xa"), [this] {
        AbrirJanela<TfrmCaixaCadastrar>(QStringLiteral("TfrmCaixaCadastrar"), true);
    });
    AdicionarEntrada(caixa, QStringLiteral("&Retorno de Caixa"), [this] {
        AbrirJanela<TfrmCaixaRetorno>(QStringLiteral("TfrmCaixaRetorno"), true);
    });
    QMenu *carga = cadastros->addMenu(QStringLiteral("Car&ga"));
    AdicionarEntrada(carga, QStringLiteral("Car&ga (Gerar Carga)"), [this] {
        AbrirJanela<TfrmCargaCadastrar>(QStringLiteral("TfrmCargaCadastrar"), true);
    });
    // Carregar and Conferir share one window class. The key comes from ChaveJanela(modo), and the
    // mode also travels through AbrirJanela's forwarded arguments to the window's constructor.
    for (const auto &[texto, modo] : {std::pair{QStringLiteral("Ca&rregar"), TTipoOperacao::toCarregamento},
                                      std::pair{QStringLiteral("Con&ferir"), TTipoOperacao::toConferencia}}) {
        // modo = modo copies the structured binding into the lambda. The bindings refer into the
        // temporary initializer list, which is gone once the loop ends, and structured bindings
        // cannot be captured directly before C++20.
        AdicionarEntrada(carga, texto, [this, modo = modo] {
            AbrirJanela<TfrmCargaConferir>(TfrmCargaConferir::ChaveJanela(modo), true, modo);
        });
    }
    AdicionarEntrada(carga, QStringLiteral("Registrar &Entrega"), [this] {
        AbrirJanela<TfrmCargaRegistrarEntrega>(QStringLiteral("TfrmCargaRegistrarEntrega"), true);
    });
    AdicionarEntrada(carga, QStringLiteral("Registrar &Saída"), [this] {
        AbrirJanela<TfrmCargaRegistrarSaida>(QStringLiteral("TfrmCargaRegistrarSaida"), true);
    });
    QMenu *saida = cadastros->addMenu(QStringLiteral("&Saída"));
    AdicionarEntrada(saida, QStringLiteral("&Integrar com o ERP"), [this] {
        AbrirJanela<TfrmSaidaIntegrarERP>(QStringLiteral("TfrmSaidaIntegrarERP"), true);
    });
    AdicionarEntrada(saida, QStringLiteral("&Registrar Volume na Expedição"), [this] {
        AbrirJanela<TfrmSaidaRegistrarExpedicao>(QStringLiteral("TfrmSaidaRegistrarExpedicao"), true);
    });

    QMenu *relatorios = menuBar()->addMenu(QStringLiteral("&Relatórios"));
    // The analyses only read: no access check.
    AdicionarEntrada(relatorios, QStringLiteral("Análise por Usuário"), [this] {
        // Report windows take their key from their class's ChaveJanela() instead of a literal
        // string.
        AbrirJanela<TFrmRelatorioExpedicaoAnaliseUsuario>(TFrmRelatorioExpedicaoAnaliseUsuario::ChaveJanela(), false);
    });
    QMenu *caixas = relatorios->addMenu(QStringLiteral("&Caixas"));
    AdicionarEntrada(caixas, QStringLiteral("&Etiqueta de Identificação"), [this] {
        AbrirJanela<TfrmRelatorioEtiquetaCaixa>(QStringLiteral("TfrmRelatorioEtiquetaCaixa"), true);
    });
    // The box reports only read: no access check. The tracking report prints from the menu, its
    // statuses folded.
    AdicionarEntrada(caixas, QStringLiteral("Rastreamento - Status"), [this] {
        // This entry does not use AbrirJanela. The report is created through the factory, prints,
        // and is destroyed when the lambda returns, so nothing stays in the work area and each
        // click prints again.
        const std::unique_ptr<TFrmQrpCaixaStatus> relatorio = Fabrica().Criar<TFrmQrpCaixaStatus>();
        relatorio->ImprimirLinhas(TCaixa::RelRastreamentoStatus(QDate(), QDate(), 0, 0, 0), false,
                                  QStringLiteral("Relatório - Rastreamento de Caixas(Status)"));
    });
    AdicionarEntrada(caixas, QStringLiteral("Situação por Rota/Cliente"), [this] {
        AbrirJanela<TFrmRelatorioCaixasSitRotaCli>(TFrmRelatorioCaixasSitRotaCli::ChaveJanela(), false);
    });
    QMenu *cargas = relatorios->addMenu(QStringLiteral("Car&ga"));
    // The monitors only read: no access check.
    AdicionarEntrada(cargas, QStringLiteral("&Acompanhar Carregamento"), [this] {
        AbrirJanela<TfrmRelatorioAcompanhamentoCarregamento>(TfrmRelatorioAcompanhamentoCarregamento::ChaveJanela(), false);
    });
    // The load reports only read: no access check.
    AdicionarEntrada(cargas, QStringLiteral("&Conferência/Carregamento"), [this] {
        AbrirJanela<TfrmRelatorioConferenciaCarga>(TfrmRelatorioConferenciaCarga::ChaveJanela(), false);
    });
    AdicionarEntrada(cargas, QStringLiteral("&Status"), [this] {
        AbrirJanela<TfrmRelatorioCargaStatus>(TfrmRelatorioCargaStatus::ChaveJanela(), false);
    });
    // The list and its report only read: no access check.
    AdicionarEntrada(relatorios, QStringLiteral("&Estoque em Expedição"), [this] {
        AbrirJanela<TfrmRelatorioEstoqueExpedicao>(TfrmRelatorioEstoqueExpedicao::ChaveJanela(), false);
    });
    QMenu *saidas = relatorios->addMenu(QStringLiteral("&Saídas"));
    AdicionarEntrada(saidas, QStringLiteral("Acompanhar &Conferência"), [this] {
        AbrirJanela<TfrmRelatorioAcompanhamentoConferenciaSaida>(TfrmRelatorioAcompanhamentoConferenciaSaida::ChaveJanela(),
                                                                 false);
    });
    AdicionarEntrada(saidas, QStringLiteral("Análise por Cliente"), [this] {
        AbrirJanela<TFrmRelAnalisePorCliente>(TFrmRelAnalisePorCliente::ChaveJanela(), false);
    });
    // Without an access check: cancelling and deleting check their own permissions.
    AdicionarEntrada(saidas, QStringLiteral("&Saída"), [this] {
        AbrirJanela<TfrmRelatorioSaida>(TfrmRelatorioSaida::ChaveJanela(), false);
    });
    // The list and its reports only read: no access check.
    AdicionarEntrada(saidas, QStringLiteral("Status d&as Saídas"), [this] {
        AbrirJanela<TfrmRelatorioSaidaStatus>(TfrmRelatorioSaidaStatus::ChaveJanela(), false);
    });
    AdicionarEntrada(saidas, QStringLiteral("Status d&os Volumes"), [this] {
        AbrirJanela<TfrmRelatorioSaidaVolumeStatus>(TfrmRelatorioSaidaVolumeStatus::ChaveJanela(), false);
    });
    // Without an access check: cancelling checks its own permission.
    AdicionarEntrada(saidas, QStringLiteral("&Volume"), [this] {
        AbrirJanela<TfrmRelatorioSaidaVolume>(TfrmRelatorioSaidaVolume::ChaveJanela(), false);
    });

    QMenu *configurar = menuBar()->addMenu(QStringLiteral("Confi&gurar"));
    // A refusal here is in the log at error level, as every error the boundary shows.
    AdicionarEntrada(configurar, QStringLiteral("&Estação"), [this] {
        AbrirJanela<TfrmConfigurarEstacao>(QStringLiteral("TfrmConfigurarEstacao"), true);
    });

    QMenu *sair = menuBar()->addMenu(QStringLiteral("&Sair"));
    // Alterar Senha keeps the default pUsuario = true, so it is disabled while no user is logged
    // in. Alterar Usuário, Sair, Notas da Versão and Sobre pass false and stay usable during a
    // login.
    AdicionarEntrada(sair, QStringLiteral("&Alterar Senha"), [this] { MostrarAlterarSenha(); });
    AdicionarEntrada(sair, QStringLiteral("Alterar &Usuário"), [this] { AlterarUsuario(); }, false);
    // close() goes through the shared frame's closeEvent, which asks the exit question before the
    // window closes.
    AdicionarEntrada(sair, QStringLiteral("&Sair"), [this] { close(); }, false);
    sair->addSeparator();
    AdicionarEntrada(
        sair, QStringLiteral("Notas da Versão"),
        [this] {
            // Both boxes are local objects run modally with exec(). They are destroyed when the
            // lambda returns and are never tracked among the work area's windows.
            TFrmNotasVersao notas(this);
            notas.exec();
        },
        false);
    AdicionarEntrada(
        sair, QStringLiteral("Sobre"),
        [this] {
            TfrmSobre sobre(this);
            sobre.exec();
        },
        false);
}

// Descends one menu level per caption and returns the last match. The first action with an equal
// text wins at each level, and an empty path returns null. Example: {"&Cadastros", "Cai&xa"}
// returns the submenu's action, while {"&Cadastros", "Cai&xa", "Cai&xa"} reaches the entry inside
// it.
QAction *TfrmPrincipal::EntradaMenu(const QStringList &caminho) const
{
    QList<QAction *> acoes = menuBar()->actions();
    QAction *encontrada = nullptr;
    for (const QString &texto : caminho) {
        encontrada = nullptr;
        for (QAction *acao : acoes) {
            // The comparison is exact, including the ampersand: "Sair" does not match "&Sair".
            if (acao->text() == texto) {
                encontrada = acao;
                break;
            }
        }
        if (!encontrada)
            return nullptr;
        // A leaf action has no menu, so a path that continues past a leaf fails at the next
        // caption and returns null.
        acoes = encontrada->menu() ? encontrada->menu()->actions() : QList<QAction *>{};
    }
    return encontrada;
}
