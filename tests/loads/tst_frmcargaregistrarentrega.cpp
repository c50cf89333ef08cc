#include "../outbound/apoiosaida.h"
#include "../ui/testejanelabanco.h"
#include "ui/rowsetmodel.h"
#include "loads/frmcargaregistrarentrega.h"
#include "loads/reciboentrega.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

using namespace apoiosaida;

namespace {

const QString ReciboInvalido = QStringLiteral("Código do Recibo inválido!");
const QString ForaDaCarga = QStringLiteral("O Cliente informado não faz parte desta Carga!");
const QString ForaDoPeriodoManual =
    QStringLiteral("Data e Hora inválida!\rA Data e Hora informada não está dentro do período permitido.");
// The receipt of customer 123 for 21/05/24 14:30, its digits in the receipt's order: day, hour,
// year, minute, month, customer, two digits not used.
const QString ReciboExemplo = QStringLiteral("211424300512377");

QString momento(const QDateTime &m)
{
    return m.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

// The receipt a customer would bring for a moment.
QString recibo(const QDateTime &m, qint64 cliente)
{
    return m.toString(QStringLiteral("ddHHyymmMM")) + QString::number(cliente) + QStringLiteral("77");
}

} // namespace

// The delivery window on the demo as ADMINISTRADOR (function 38). Load 6 is in transit with
// order 100021 of customer 18 (volumes 5100009-10 and 5100013-14, in transit since 09/12/2026
// 16:20). The tests add customer 123 and put on load 6 order 100020 (taken from load 5, which keeps its
// status), its volumes 5100007-8 in transit since 21/05/2024 14:29 (their latest history row,
// at 14:29:40); the list is read now, so 21/05/2024 14:30 lies inside the window of customer
// 123. Volumes 5100007 and 5100009 travel in boxes 1000044 and 1000045 (in transit).
class TstFrmCargaRegistrarEntrega : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TfrmCargaRegistrarEntrega *vlJanela = nullptr;

    static void modoAutomatico(bool automatico)
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbParametro SET vlParametro = '%1' WHERE nmParametro = "
                                                  "'expHabilitarRegistroEntregaManual'")
                                       .arg(automatico ? 0 : 1));
    }

    void abrir()
    {
        AbrirPrincipal(1, {1000, 700});
        vlJanela = vlPrincipal->Abrir<TfrmCargaRegistrarEntrega>();
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 900, 480);
    }

    void abrirCarga(int codigo) { Digitar(vlJanela->edtCodigoCarga, QString::number(codigo)); }

    // A receipt scanned into the code field.
    void escanear(const QString &codigo)
    {
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        DigitarEnter(codigo);
    }

    // Manual mode: the customer code, date and time typed, each closed with Enter.
    void digitarEntrega(const QString &cliente, const QString &data, const QString &hora)
    {
        vlJanela->edtCodigo->setFocus();
        vlJanela->edtCodigo->selectAll();
        DigitarEnter(cliente);
        QTRY_VERIFY(vlJanela->edtData->hasFocus());
        DigitarEnter(data);
        QTRY_VERIFY(vlJanela->edtHora->hasFocus());
        DigitarEnter(hora);
    }

    int linha(qint64 cliente) const
    {
        return vlJanela->grdClientes->Modelo()->Localizar(QStringLiteral("cdCliente"), cliente);
    }

    // "Data Hora" of the customer's row as the grid shows them.
    QString mostrado(qint64 cliente) const
    {
        const RowSetModel *modelo = vlJanela->grdClientes->Modelo();
        const int l = linha(cliente);
        return modelo->index(l, modelo->ColunaDoModelo(QStringLiteral("Data"))).data().toString() + QLatin1Char(' ')
               + modelo->index(l, modelo->ColunaDoModelo(QStringLiteral("Hora"))).data().toString();
    }

    // The minute the list was read: the latest moment a delivery may have.
    QDateTime leitura(qint64 cliente) const
    {
        return vlJanela->grdClientes->Modelo()->rowSet().DataHora(linha(cliente), QStringLiteral("DtLeitura"));
    }

    QStringList erros() const
    {
        QStringList textos;
        for (const QString &texto : vlPrincipal->mensagens.Textos(QStringLiteral("Erro")))
            textos << QString(texto).remove(QStringLiteral("[TfrmCargaRegistrarEntrega] "));
        return textos;
    }

    static QDateTime momentoEntregue(qint64 volume)
    {
        return dmPrincipal
            ->GetDataSet(QStringLiteral("SELECT DataHora FROM tbSaidaVolumeHistorico WHERE cdVolume = :p AND cdVolumeStatus = 10"),
                         {volume})
            .DataHora(0, QStringLiteral("DataHora"));
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        for (const char *sql : {
                 "INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (123, 'EMPORIO DO RECIBO', 1, 2)",
                 "UPDATE tbSaida SET cdCarga = 6, cdCliente = 123 WHERE cdSaida = 100020",
                 "UPDATE tbSaidaVolume SET cdVolumeStatus = 9 WHERE cdSaida = 100020",
                 "INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES "
                 "(5100007, 9, 3, '2024-05-21 14:00:00.000'), (5100008, 9, 3, '2024-05-21 14:29:40.000')",
                 "UPDATE tbSaidaVolume SET cdCaixa = 1000044 WHERE cdVolume = 5100007",
                 "UPDATE tbSaidaVolume SET cdCaixa = 1000045 WHERE cdVolume = 5100009",
             })
            dmPrincipal->ExecutarTexto(QString::fromLatin1(sql));
    }

    void cleanup() { Liberar(); }

    // The receipt's code read by position; a code that cannot be a receipt reads as none.
    void lerRecibo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<qint64>("cliente"); // 0: not a receipt
        QTest::addColumn<QDateTime>("lido");
        const QDateTime exemplo(QDate(2024, 5, 21), QTime(14, 30));
        QTest::newRow("15 dígitos") << ReciboExemplo << qint64(123) << exemplo;
        QTest::newRow("13 dígitos") << "2114243005177" << qint64(1) << exemplo;
        QTest::newRow("cliente com zeros") << "21142430050012377" << qint64(123) << exemplo;
        QTest::newRow("ano 99") << "311299591212377" << qint64(123) << QDateTime(QDate(1999, 12, 31), QTime(12, 59));
        QTest::newRow("29/02 bissexto") << "290824000212377" << qint64(123) << QDateTime(QDate(2024, 2, 29), QTime(8, 0));
        QTest::newRow("29/02 comum") << "290823000212377" << qint64(0) << QDateTime();
        QTest::newRow("12 dígitos") << "211424300512" << qint64(0) << QDateTime();
        QTest::newRow("mês 13") << "211424301312377" << qint64(0) << QDateTime();
        QTest::newRow("31 de abril") << "311424300412377" << qint64(0) << QDateTime();
        QTest::newRow("hora 24") << "212424300512377" << qint64(0) << QDateTime();
        QTest::newRow("minuto 60") << "211424600512377" << qint64(0) << QDateTime();
        QTest::newRow("letra") << "2114243005123A7" << qint64(0) << QDateTime();
    }

    void lerRecibo()
    {
        QFETCH(QString, codigo);
        QFETCH(qint64, cliente);
        QFETCH(QDateTime, lido);
        const std::optional<TReciboEntrega> r = TReciboEntrega::Ler(codigo);
        QCOMPARE(r.has_value(), cliente != 0);
        if (r) {
            QCOMPARE(r->CodigoCliente, cliente);
            QCOMPARE(r->Momento, lido);
        }
    }

    // Automatic mode: each scan (digits and Enter) is taken at once and the field is ready for
    // the next; a customer's moment may be corrected to a later one, and the minute the list
    // was read is the latest accepted.
    void escanearRecibos()
    {
        modoAutomatico(true);
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Registrar Entrega da Carga"));
        QCOMPARE(vlJanela->vgCodigoFuncao, 38);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        abrirCarga(6);
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar}));
        QCOMPARE(vlJanela->lblCodigo->text(), QStringLiteral("Cód. Recibo"));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgClientes),
                 (QStringList{"Código", "Cliente", "Saídas", "Volumes", "Data", "Hora"}));
        QCOMPARE(vlJanela->cdsClientes->rowCount(), 2);
        QVERIFY(!vlJanela->edtCodigoCarga->isEnabled());
        QVERIFY(!vlJanela->edtData->isEnabled() && !vlJanela->edtHora->isEnabled() && !vlJanela->edtCliente->isEnabled());

        // Taken with the Enter itself, before the event loop runs again.
        escanear(ReciboExemplo);
        QCOMPARE(mostrado(123), QStringLiteral("21/05/2024 14:30"));
        QVERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QCOMPARE(vlJanela->grdClientes->ValorAtual(QStringLiteral("cdCliente")).toLongLong(), qint64(123));
        QCOMPARE(vlJanela->lblUltimoRegistro->text(),
                 QStringLiteral("Último registro: Cliente 123 - EMPORIO DO RECIBO: entrega em 21/05/2024 14:30"));
        QCOMPARE(mostrado(18), QStringLiteral(" "));

        // A later receipt of the same customer replaces the first.
        escanear(QStringLiteral("211424450512377"));
        QTRY_COMPARE(mostrado(123), QStringLiteral("21/05/2024 14:45"));
        // The minute the list was read is accepted.
        const QDateTime limite = leitura(18);
        escanear(recibo(limite, 18));
        QTRY_COMPARE(mostrado(18), momento(limite));
        QCOMPARE(vlJanela->pbEntregas->text(), QStringLiteral("2 de 2 clientes com entrega informada"));
        QVERIFY(erros().isEmpty());
        SalvarImagem(vlJanela, QStringLiteral("registrar-entrega-automatico"));
    }

    // A receipt refused: unreadable, read but outside the customer's window (equal to DtSaida,
    // before it, after the list was read), or of a customer outside the load. The fields it
    // filled are cleared and its code stays selected, so the next scan replaces it.
    void recibosRecusados_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("erro"); // %1: the minute the list was read
        const QString fora = QStringLiteral("Código do Recibo fora do período permitido!\rA Data e Hora do recibo (%2) não "
                                            "está dentro do período permitido: depois de 21/05/2024 14:29 e até %1.");
        QTest::newRow("12 dígitos") << "211424300512" << ReciboInvalido;
        QTest::newRow("mês 13") << "211424301312377" << ReciboInvalido;
        QTest::newRow("igual à saída") << "211424290512377" << fora.arg(QStringLiteral("%1"), QStringLiteral("21/05/2024 14:29"));
        QTest::newRow("antes da saída") << "011424300512377" << fora.arg(QStringLiteral("%1"), QStringLiteral("01/05/2024 14:30"));
        QTest::newRow("depois da leitura") << "211427300512377"
                                           << fora.arg(QStringLiteral("%1"), QStringLiteral("21/05/2027 14:30"));
        QTest::newRow("cliente fora da carga") << "21142430051777" << ForaDaCarga;
    }

    void recibosRecusados()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, erro);
        modoAutomatico(true);
        abrir();
        abrirCarga(6);
        escanear(codigo);
        QTRY_COMPARE(erros().size(), 1);
        if (erro.contains(QStringLiteral("%1")))
            erro = erro.arg(momento(leitura(123)));
        QCOMPARE(erros().first(), erro);
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->edtCodigo->selectedText(), codigo);
        QCOMPARE(vlJanela->edtCliente->text(), QString());
        QCOMPARE(mostrado(123), QStringLiteral(" "));
        // The next scan replaces the refused code.
        escanear(ReciboExemplo);
        QTRY_COMPARE(mostrado(123), QStringLiteral("21/05/2024 14:30"));
        QCOMPARE(erros().size(), 1);
    }

    // Manual mode: customer, date and time typed, each closed with Enter. The customer's window
    // is after DtSaida (excluded) up to the minute the list was read (included); a moment
    // entered may be corrected to any other inside it, later or earlier.
    void digitarMomentos()
    {
        abrir();
        abrirCarga(6);
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar}));
        QCOMPARE(vlJanela->lblCodigo->text(), QStringLiteral("Cód. Cliente"));
        QVERIFY(vlJanela->edtData->isEnabled() && vlJanela->edtHora->isEnabled());
        const QDateTime limite = leitura(18);
        const QDateTime depois = limite.addSecs(60);
        struct Passo {
            QString cliente, data, hora, erro;
        };
        const QList<Passo> passos = {
            {"123", "210524", "1429", ForaDoPeriodoManual},
            {"123", "210524", "1430", ""},
            {"123", "210524", "1600", ""},
            {"123", "310224", "1600", "Data inválida!"},
            {"123", "210524", "2500", "Hora inválida!"},
            {"99", "210524", "1600", ForaDaCarga},
            {"18", depois.toString("ddMMyy"), depois.toString("HHmm"), ForaDoPeriodoManual},
            {"18", limite.toString("ddMMyy"), limite.toString("HHmm"), ""},
        };
        QStringList esperados;
        for (const Passo &p : passos) {
            if (p.erro == ForaDaCarga) {
                // Refused on leaving the code field: the focus goes back to it.
                vlJanela->edtCodigo->setFocus();
                vlJanela->edtCodigo->selectAll();
                DigitarEnter(p.cliente);
                QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
                QCOMPARE(vlJanela->edtCodigo->selectedText(), p.cliente);
            } else {
                digitarEntrega(p.cliente, p.data, p.hora);
            }
            if (!p.erro.isEmpty())
                esperados << p.erro;
            QTRY_COMPARE(erros(), esperados);
            if (p.erro.isEmpty()) {
                QCOMPARE(mostrado(p.cliente.toLongLong()), QStringLiteral("%1/%2/20%3 %4:%5")
                                                                .arg(p.data.left(2), p.data.mid(2, 2), p.data.mid(4))
                                                                .arg(p.hora.left(2), p.hora.mid(2)));
                QVERIFY(vlJanela->edtCodigo->hasFocus());
                QCOMPARE(vlJanela->edtCliente->text(), QString());
            }
        }
        QCOMPARE(vlJanela->edtCodigo->text(), QString());
        QCOMPARE(mostrado(123), QStringLiteral("21/05/2024 16:00"));
        QCOMPARE(mostrado(18), momento(limite));
        QCOMPARE(vlJanela->grdClientes->Modelo()->rowSet().DataHora(linha(123), QStringLiteral("DtEntrega")),
                 QDateTime(QDate(2024, 5, 21), QTime(16, 0)));
        // A moment being typed: the customer found, the date and part of the time in.
        vlJanela->edtCodigo->setFocus();
        DigitarEnter(QStringLiteral("123"));
        QTRY_COMPARE(vlJanela->edtCliente->text(), QStringLiteral("EMPORIO DO RECIBO"));
        DigitarEnter(QStringLiteral("210524"));
        QTest::keyClicks(vlJanela->edtHora, QStringLiteral("17"));
        SalvarImagem(vlJanela, QStringLiteral("registrar-entrega-manual"));

        vlPrincipal->mensagens.respostas = {true};
        clicar(aCancelar);
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Pergunta")),
                 QStringList{QStringLiteral("Deseja CANCELAR a digitação?")});
        QCOMPARE(vlJanela->cdsClientes->rowCount(), 0);
        QVERIFY(vlJanela->edtCodigoCarga->isEnabled());
    }

    // Salvar before every customer has its moment is refused; a save the load refuses keeps
    // every entry for another try; the save delivers each volume at its customer's moment,
    // the boxes are at the store, the load is delivered and the window idle with the list shown.
    void salvar()
    {
        modoAutomatico(true);
        abrir();
        abrirCarga(6);
        escanear(ReciboExemplo);
        QTRY_COMPARE(mostrado(123), QStringLiteral("21/05/2024 14:30"));
        clicar(aSalvar);
        QTRY_COMPARE(erros(), QStringList{QStringLiteral("Informe os dados de entrega de todos os clientes!")});
        QCOMPARE(vlJanela->grdClientes->ValorAtual(QStringLiteral("cdCliente")).toLongLong(), qint64(18));
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 6")), qint64(6));

        escanear(QStringLiteral("10102605121877"));
        QTRY_COMPARE(mostrado(18), QStringLiteral("10/12/2026 10:05"));
        // An order put on the load after the list was read (here one already delivered with
        // load 7, last of the load's orders): the load refuses the save and writes nothing.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = 6 WHERE cdSaida = 100022"));
        const QStringList antes = instantaneo();
        clicar(aSalvar);
        QTRY_COMPARE(erros().size(), 2);
        QVERIFY2(erros().last().contains(QStringLiteral("O Cliente 19 da Saída 100022 não está na lista de entrega da Carga.")),
                 qPrintable(erros().last()));
        QCOMPARE(instantaneo(), antes);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aSalvar, aCancelar}));
        QCOMPARE(mostrado(123), QStringLiteral("21/05/2024 14:30"));
        QCOMPARE(mostrado(18), QStringLiteral("10/12/2026 10:05"));

        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaida SET cdCarga = 7 WHERE cdSaida = 100022"));
        clicar(aSalvar);
        QTRY_COMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Informacao")),
                     QStringList{QStringLiteral("Registro salvo com sucesso!")});
        QCOMPARE(escalar(QStringLiteral("SELECT cdCargaStatus FROM tbCarga WHERE cdCarga = 6")), qint64(7));
        QCOMPARE(statusDosVolumes(100020), (QList<int>{10, 10}));
        QCOMPARE(statusDosVolumes(100021), (QList<int>{10, 10, 10, 10}));
        for (const qint64 volume : {5100007, 5100008})
            QCOMPARE(momentoEntregue(volume), QDateTime(QDate(2024, 5, 21), QTime(14, 30)));
        for (const qint64 volume : {5100009, 5100010, 5100013, 5100014})
            QCOMPARE(momentoEntregue(volume), QDateTime(QDate(2026, 12, 10), QTime(10, 5)));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixa IN (1000044, 1000045) AND cdCaixaStatus = 3")),
                 qint64(2));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbHistorico WHERE cdFuncao = 29 AND cdRegistro = 6 AND "
                                        "Observacao = 'Carga entregue'")),
                 qint64(1));
        // Idle, the load and its list still in sight.
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        QCOMPARE(vlJanela->edtCodigoCarga->text(), QStringLiteral("6"));
        QCOMPARE(vlJanela->cdsClientes->rowCount(), 2);
        QVERIFY(!vlJanela->grdClientes->isEnabled());
        QCOMPARE(erros().size(), 2);
        // Esc on the idle window closes it, quietly: the delivered load is not read again.
        const QPointer<TfrmCargaRegistrarEntrega> janela = vlJanela;
        QTRY_VERIFY(vlPrincipal->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(janela.isNull());
        QTest::qWait(100);
        QCOMPARE(erros().size(), 2);
    }

    // Only a load in transit is entered; any other is refused with its status and the window
    // stays idle.
    void cargaForaDeTransito_data()
    {
        QTest::addColumn<int>("carga");
        QTest::addColumn<QString>("status");
        QTest::newRow("carregada") << 5 << "Carregada";
        QTest::newRow("entregue") << 7 << "Entregue";
    }

    void cargaForaDeTransito()
    {
        QFETCH(int, carga);
        QFETCH(QString, status);
        abrir();
        abrirCarga(carga);
        QTRY_COMPARE(erros(), QStringList{QStringLiteral("Operação não permitida!\rA Carga selecionada não está \"Em "
                                                         "Trânsito\".\r\rStatus Atual: ")
                                          + status});
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        QVERIFY(vlJanela->edtCodigoCarga->isEnabled());
        QVERIFY(!vlJanela->edtCodigo->isEnabled());
        QCOMPARE(vlJanela->cdsClientes->rowCount(), 0);
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCargaRegistrarEntrega)
#include "tst_frmcargaregistrarentrega.moc"
