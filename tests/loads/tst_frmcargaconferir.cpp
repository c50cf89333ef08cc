#include "../outbound/apoiosaida.h"
#include "../ui/testejanelabanco.h"
#include "ui/rowsetmodel.h"
#include "loads/carga.h"
#include "loads/frmcargaconferir.h"
#include "log/errovexo.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

using namespace apoiosaida;

Q_DECLARE_METATYPE(TTipoOperacao)

// The counting window on the demo as ADMINISTRADOR (functions 35 and 36). Loads 1 to 7 have
// statuses 1 to 7, one order each; load 1 holds order 100014 of customer 2 (4 volumes), and the
// tests put order 100006 of customer 6 (2 volumes) on it as well.
class TstFrmCargaConferir : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmCargaConferir *vlJanela = nullptr;

    static void parametro(const char *nome, const QString &valor)
    {
        dmPrincipal->ExecutarTexto(
            QStringLiteral("UPDATE tbParametro SET vlParametro = '%1' WHERE nmParametro = '%2'").arg(valor, QLatin1String(nome)));
    }

    void abrir(TTipoOperacao modo)
    {
        AbrirPrincipal(1, {1000, 700});
        vlJanela = vlPrincipal->Abrir<TfrmCargaConferir>(modo);
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 900, 560);
    }

    void abrirCarga(int codigo) { Digitar(vlJanela->edtCodigoCarga, QString::number(codigo)); }

    // A code and its count, each typed and closed with Enter, as the operator counts.
    void contar(qint64 codigo, const QString &quantidade)
    {
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        DigitarEnter(QString::number(codigo));
        QTRY_VERIFY(vlJanela->edtQtdVolumes->hasFocus());
        DigitarEnter(quantidade);
    }

    QColor corDaLinha(qint64 codigo) const
    {
        const TProxyRowSet &linhas = *vlJanela->cdsConferencia;
        const QString chave = vlJanela->PorSaida() ? QStringLiteral("cdSaida") : QStringLiteral("cdCliente");
        for (int i = 0; i < linhas.rowCount(); ++i) {
            if (linhas.Valor(i, chave).toLongLong() == codigo)
                return linhas.index(i, 0).data(Qt::BackgroundRole).value<QBrush>().color();
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = 1 WHERE cdSaida = 100006"));
    }

    void cleanup() { Liberar(); }

    // Each mode by each unit: a right count turns green, a wrong one yellow with the alert, a
    // finish with a wrong count is refused, and with every count right the load is checked (3)
    // or loaded (5: volumes loaded, measures frozen, checking rows cleared). The expected
    // figure is never on the screen.
    void contarEFinalizar_data()
    {
        QTest::addColumn<TTipoOperacao>("modo");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<qint64>("primeiro");
        QTest::addColumn<qint64>("segundo");
        QTest::addColumn<QStringList>("titulos");
        const QStringList porCliente{"Cód. Cliente", "Cliente", "Qtd. Conferida"};
        const QStringList porSaida{"Cód. Saída", "Data", "Cód. Cliente", "Cliente", "Qtd. Conferida"};
        QTest::newRow("conferir por cliente") << TTipoOperacao::toConferencia << "0" << qint64(2) << qint64(6) << porCliente;
        QTest::newRow("conferir por saída") << TTipoOperacao::toConferencia << "1" << qint64(100014) << qint64(100006) << porSaida;
        QTest::newRow("carregar por cliente") << TTipoOperacao::toCarregamento << "0" << qint64(2) << qint64(6) << porCliente;
        QTest::newRow("carregar por saída") << TTipoOperacao::toCarregamento << "1" << qint64(100014) << qint64(100006) << porSaida;
    }

    void contarEFinalizar()
    {
        QFETCH(TTipoOperacao, modo);
        QFETCH(QString, unidade);
        QFETCH(qint64, primeiro);
        QFETCH(qint64, segundo);
        QFETCH(QStringList, titulos);
        const bool conferir = modo == TTipoOperacao::toConferencia;
        parametro("expTipoConferencia", unidade);
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES (1, 5000036)"));
        abrir(modo);
        QCOMPARE(vlJanela->windowTitle(), conferir ? QStringLiteral("Conferir Carga") : QStringLiteral("Carregar Carga"));
        QCOMPARE(vlJanela->lblModo->text(), conferir ? QStringLiteral("Conferência") : QStringLiteral("Carregamento"));
        QCOMPARE(vlJanela->vgCodigoFuncao, conferir ? 35 : 36);
        QCOMPARE(vlJanela->lblCodigo->text(), unidade == "1" ? QStringLiteral("Cód. Saída") : QStringLiteral("Cód. Cliente"));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        abrirCarga(1);
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar}));
        QCOMPARE(vlJanela->cdsConferencia->rowCount(), 2);
        QCOMPARE(TitulosVisiveis(vlJanela->dbgConferencia), titulos);
        QVERIFY(!vlJanela->edtCodigoCarga->isEnabled());

        contar(primeiro, QStringLiteral("4"));
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(corDaLinha(primeiro), TfrmCargaConferir::CorConferido);
        QCOMPARE(corDaLinha(segundo), QColor(Qt::white));
        QVERIFY(vlPrincipal->som.tocados.isEmpty());
        contar(segundo, QStringLiteral("3"));
        QTRY_COMPARE(corDaLinha(segundo), TfrmCargaConferir::CorDivergente);
        QCOMPARE(vlPrincipal->som.tocados.size(), 1);
        QCOMPARE(vlJanela->pbConferencia->text(), QStringLiteral("1 de 2 conferidos"));
        SalvarImagem(vlJanela, conferir ? QStringLiteral("conferir-carga") : QStringLiteral("carregar-carga"));
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TfrmCargaConferir] Operação não permitida!\rInforme corretamente os "
                                                "volumes de todos os registros antes de finalizar.")});
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1")), qint64(1));
        // The same code again: the last count is the one kept.
        contar(segundo, QStringLiteral("2"));
        QTRY_COMPARE(corDaLinha(segundo), TfrmCargaConferir::CorConferido);
        QCOMPARE(vlJanela->pbConferencia->text(), QStringLiteral("2 de 2 conferidos"));
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1")), qint64(conferir ? 3 : 5));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCargaConferencia WHERE cdCarga = 1")), qint64(0));
        if (!conferir) {
            QCOMPARE(statusDosVolumes(100014), (QList<int>{8, 8, 8, 8}));
            QCOMPARE(statusDosVolumes(100006), (QList<int>{8, 8}));
            QVERIFY(escalar(QStringLiteral("SELECT PesoCarga FROM tbCarga WHERE cdCarga = 1")) > 0);
        }
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        // The operator clicks the load's code, where the next load is typed, and changes his mind:
        // Esc on the idle window closes it, quietly, and the load just finished is not read again.
        const QPointer<TfrmCargaConferir> janela = vlJanela;
        QTRY_VERIFY(vlPrincipal->isActiveWindow());
        QTest::mouseClick(vlJanela->edtCodigoCarga, Qt::LeftButton);
        QTRY_VERIFY(vlJanela->edtCodigoCarga->hasFocus());
        QTest::keyClick(vlJanela->edtCodigoCarga, Qt::Key_Escape);
        QTRY_VERIFY(janela.isNull());
        QTest::qWait(100);
        QCOMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
    }

    // Opening a load another stage holds or one already closed is refused with the window left
    // idle; a code outside the load, and a finish of a load with nothing to count, are refused.
    void recusas_data()
    {
        QTest::addColumn<TTipoOperacao>("modo");
        QTest::addColumn<int>("carga");
        QTest::addColumn<QString>("erro");
        const TTipoOperacao conferir = TTipoOperacao::toConferencia, carregar = TTipoOperacao::toCarregamento;
        QTest::newRow("em conferência, ao carregar")
            << carregar << 2
            << "Carga Em Conferência!\rFinalize ou Cancele a Conferência da Carga antes de iniciar o Carregamento!";
        QTest::newRow("em carregamento, ao conferir") << conferir << 4 << "Esta carga já está sendo Carregada!";
        QTest::newRow("carregada, ao conferir") << conferir << 5 << "Esta carga já foi Carregada/Finalizada!";
        QTest::newRow("em trânsito, ao conferir") << conferir << 6 << "Esta carga já foi Carregada/Finalizada!";
        QTest::newRow("entregue, ao carregar") << carregar << 7 << "Esta carga já foi Carregada/Finalizada!";
        QTest::newRow("em conferência, ao conferir") << conferir << 2 << "";
        QTest::newRow("em carregamento, ao carregar") << carregar << 4 << "";
    }

    void recusas()
    {
        QFETCH(TTipoOperacao, modo);
        QFETCH(int, carga);
        QFETCH(QString, erro);
        abrir(modo);
        abrirCarga(carga);
        if (!erro.isEmpty()) {
            QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmCargaConferir] ") + erro});
            QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
            QVERIFY(vlJanela->edtCodigoCarga->isEnabled());
            QCOMPARE(vlJanela->cdsConferencia->rowCount(), 0);
            return;
        }
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->cdsConferencia->rowCount(), 1);
        // A customer without orders in the load; the field keeps the focus.
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        DigitarEnter(QStringLiteral("99"));
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).value(0),
                     QStringLiteral("[TfrmCargaConferir] O Cliente informado não faz parte desta Carga!"));
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        // Letters never reach the count.
        vlJanela->edtQtdVolumes->setFocus();
        QTest::keyClicks(vlJanela->edtQtdVolumes, QStringLiteral("1a2"));
        QCOMPARE(vlJanela->edtQtdVolumes->text(), QStringLiteral("12"));
        // Its orders taken off the load meanwhile: nothing left to count, the finish is refused.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = NULL WHERE cdCarga = %1").arg(carga));
        vlPrincipal->mensagens.respostas = {true};
        clicar(aCancelar);
        QTRY_VERIFY(vlJanela->edtCodigoCarga->isEnabled());
        abrirCarga(carga);
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->cdsConferencia->rowCount(), 0);
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).value(1),
                     QStringLiteral("[TfrmCargaConferir] Operação não permitida!\rA Carga não tem volumes para conferir."));
    }

    // The window refuses to open when manual counting is off, or when the counting unit is
    // neither 0 (per customer) nor 1 (per order).
    void parametros_data()
    {
        QTest::addColumn<QString>("habilitada");
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<QString>("erro");
        QTest::newRow("desabilitada") << "0" << "0" << "Acesso não permitido!\rA conferência manual da Carga está desabilitada.";
        QTest::newRow("unidade 2") << "1" << "2"
                                   << "Operação não permitida!\rO parâmetro expTipoConferencia vale \"2\": use 0 (conferência "
                                      "por Cliente) ou 1 (conferência por Saída).";
        QTest::newRow("unidade com letra") << "1" << "x"
                                           << "Operação não permitida!\rO parâmetro expTipoConferencia vale \"x\": use 0 "
                                              "(conferência por Cliente) ou 1 (conferência por Saída).";
    }

    void parametros()
    {
        QFETCH(QString, habilitada);
        QFETCH(QString, unidade);
        QFETCH(QString, erro);
        parametro("expHabilitarConferenciaManual", habilitada);
        parametro("expTipoConferencia", unidade);
        PrincipalTeste principal(1);
        for (const TTipoOperacao modo : {TTipoOperacao::toConferencia, TTipoOperacao::toCarregamento}) {
            QString mensagem;
            try {
                principal.Abrir<TfrmCargaConferir>(modo);
            } catch (const ErroVexo &e) {
                mensagem = e.Mensagem();
            }
            QCOMPARE(mensagem, QStringLiteral("[TfrmCargaConferir] ") + erro);
        }
    }

    // A volume cancelled by another workstation after the list was read: the finish is refused
    // naming the customer, nothing changes, and the list read again shows the count no longer
    // matching. A second workstation that finishes the loading after the first is refused.
    void cargaMudouAntesDeFinalizar()
    {
        abrir(TTipoOperacao::toCarregamento);
        abrirCarga(1);
        contar(2, QStringLiteral("4"));
        contar(6, QStringLiteral("2"));
        QTRY_COMPARE(corDaLinha(6), TfrmCargaConferir::CorConferido);
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 11 WHERE cdVolume = 5000039"));
        const QStringList antes = instantaneo();
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        QVERIFY2(mensagens(QStringLiteral("Erro")).first().endsWith(
                     QStringLiteral("Os volumes da Carga mudaram desde que a lista foi lida: Cliente 2 (eram 4 volumes, "
                                    "agora 3).\rInforme novamente as quantidades.")),
                 qPrintable(mensagens(QStringLiteral("Erro")).first()));
        QCOMPARE(instantaneo(), antes);
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 1")), qint64(1));
        QCOMPARE(corDaLinha(2), TfrmCargaConferir::CorDivergente);
        QCOMPARE(corDaLinha(6), TfrmCargaConferir::CorConferido);

        // Another workstation has the same load open, counted right.
        PrincipalTeste outra(1);
        auto *segunda = outra.Abrir<TfrmCargaConferir>(TTipoOperacao::toCarregamento);
        segunda->AbrirCarga(1);
        for (const auto &[codigo, quantidade] : {std::pair{2, "3"}, std::pair{6, "2"}}) {
            segunda->edtCodigo->setText(QString::number(codigo));
            segunda->edtQtdVolumes->setText(QString::fromLatin1(quantidade));
            segunda->Inserir();
        }
        contar(2, QStringLiteral("3"));
        QTRY_COMPARE(corDaLinha(2), TfrmCargaConferir::CorConferido);
        clicar(aSalvar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QString recusa;
        try {
            segunda->Salvar();
        } catch (const ErroVexo &erro) {
            recusa = erro.Mensagem();
        }
        QVERIFY2(recusa.endsWith(QStringLiteral("Operação inválida!\rEsta Carga já foi Carregada/Finalizada por outro Usuário.")),
                 qPrintable(recusa));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 29 AND cdRegistro = 1 AND "
                                        "Observacao = 'Carregamento da Carga finalizado'")),
                 qint64(1));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCargaConferir)
#include "tst_frmcargaconferir.moc"
