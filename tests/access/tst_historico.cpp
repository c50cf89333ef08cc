/*
 * Tests THistorico against the test database chosen by vlTipo. init gives every test slot a newly
 * connected BancoTeste and cleanup drops it. Each test builds a record with registro, writes it
 * with Salvar and reads it back through Pesquisar, keyed by function code and record code. The
 * checks cover the timestamp set on saving, the joined user name, how the authorisation is
 * appended to the observation and cut to the column width, minute precision for a time the caller
 * sets, newest-first order, transactions and the list of functions.
 */
#include "access/historico.h"
#include "data/dmprincipal.h"
#include "data/unidadetransacao.h"
#include "testebancos.h"

class TstHistorico : public QObject
{
    Q_OBJECT

public:
    explicit TstHistorico(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    // Created by init before every test slot and destroyed by cleanup, so no slot reuses another's
    // BancoTeste.
    std::unique_ptr<BancoTeste> vlBanco;

    // Every record uses user 3 and function 31, so Pesquisar(31, ...) finds it and the joined user
    // name is user 3's; only the record code and observation vary.
    static THistorico registro(qint64 cdRegistro, const QString &observacao)
    {
        THistorico h;
        h.CodigoUsuario = 3;
        h.CodigoFuncao = 31;
        h.CodigoRegistro = cdRegistro;
        h.Estacao = QStringLiteral("EXP-DOCA3");
        h.Modulo = QStringLiteral("Expedicao");
        h.Versao = QStringLiteral("1.0.0.1");
        h.Observacao = observacao;
        return h;
    }

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void servidorCarimbaAoMilissegundo()
    {
        const QDateTime antes = QDateTime::currentDateTime();
        // 5000000001 lies beyond the 32-bit range, so the record code has to pass through Salvar
        // and Pesquisar as a 64-bit value.
        registro(5000000001LL, QStringLiteral("Volume registrado na expedição")).Salvar();
        const RowSet linhas = THistorico::Pesquisar(31, 5000000001LL);
        QCOMPARE(linhas.QuantidadeLinhas(), 1);
        const QDateTime gravado = linhas.DataHora(0, QStringLiteral("DataHora"));
        // No DataHora is set, so the stored time comes from saving. It must lie within 5 seconds
        // of the moment taken before saving, and the failure message prints it with milliseconds.
        QVERIFY2(qAbs(antes.msecsTo(gravado)) < 5000, qPrintable(gravado.toString(Qt::ISODateWithMs)));
        // nmUsuario is not a field of THistorico; Pesquisar joins it in from user 3.
        QCOMPARE(linhas.Texto(0, QStringLiteral("nmUsuario")), QStringLiteral("JOAO PEREIRA"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Observacao")), QStringLiteral("Volume registrado na expedição"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Estacao")), QStringLiteral("EXP-DOCA3"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Modulo")), QStringLiteral("Expedicao"));
        QCOMPARE(linhas.Texto(0, QStringLiteral("Versao")), QStringLiteral("1.0.0.1"));
    }

    // A supervisor's authorisation follows the observation; the stored text never passes the
    // column's 255 characters, and the observation always keeps the start.
    void autorizacaoDepoisDaObservacao_data()
    {
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QString>("autorizacao");
        QTest::addColumn<QString>("gravada");
        QTest::newRow("sem autorização") << "Cadastro de nova Carga" << "" << "Cadastro de nova Carga";
        QTest::newRow("com autorização") << "Cadastro de nova Carga" << "2 - MARIA"
                                         << "Cadastro de nova Carga - Autorizado por: 2 - MARIA";
        // An empty authorisation leaves the observation as it is, and an empty observation drops
        // the " - " separator before "Autorizado por:".
        QTest::newRow("só a autorização") << "" << "2 - MARIA" << "Autorizado por: 2 - MARIA";
        const QString longa = QString(250, QLatin1Char('x'));
        // Worked example: 250 x's plus " - Autorizado por: 2 - MARIA" would be 278 characters. The
        // stored text keeps the first 255, which are the 250 x's and " - Au".
        QTest::newRow("cortada na coluna") << longa << "2 - MARIA" << (longa + QStringLiteral(" - Au"));
    }

    void autorizacaoDepoisDaObservacao()
    {
        QFETCH(QString, observacao);
        QFETCH(QString, autorizacao);
        QFETCH(QString, gravada);
        // Every data row saves under record code 9. QtTest runs init and cleanup around each data
        // row, so each row gets its own BancoTeste before row 0 is read back.
        THistorico h = registro(9, observacao);
        h.Autorizacao = autorizacao;
        h.Salvar();
        QCOMPARE(THistorico::Pesquisar(31, 9).Texto(0, QStringLiteral("Observacao")), gravada);
    }

    void horaDoChamadorGuardaSoOsMinutos()
    {
        THistorico h = registro(7, QStringLiteral("x"));
        // A caller-set time of 14:05:09.123 comes back as 14:05 exactly, because seconds and
        // milliseconds are dropped when saving.
        h.DataHora = QDateTime(QDate(2024, 1, 31), QTime(14, 5, 9, 123));
        h.Salvar();
        const RowSet linhas = THistorico::Pesquisar(31, 7);
        QCOMPARE(linhas.DataHora(0, QStringLiteral("DataHora")), QDateTime(QDate(2024, 1, 31), QTime(14, 5)));
    }

    void maisRecentePrimeiroEVazioSemHistorico()
    {
        // Three records for code 8 are saved oldest first, on 1 to 3 March. Pesquisar must return
        // them newest first, so row 0 is "dia 3" and row 2 is "dia 1".
        for (int dia = 1; dia <= 3; ++dia) {
            THistorico h = registro(8, QStringLiteral("dia %1").arg(dia));
            h.DataHora = QDateTime(QDate(2024, 3, dia), QTime(10, 0));
            h.Salvar();
        }
        const RowSet linhas = THistorico::Pesquisar(31, 8);
        QCOMPARE(linhas.QuantidadeLinhas(), 3);
        QCOMPARE(linhas.Texto(0, QStringLiteral("Observacao")), QStringLiteral("dia 3"));
        QCOMPARE(linhas.Texto(2, QStringLiteral("Observacao")), QStringLiteral("dia 1"));
        // Both key parts filter the search: a record code with no history and the same record code
        // under another function both give an empty result.
        QVERIFY(THistorico::Pesquisar(31, 9).Vazio());
        QVERIFY(THistorico::Pesquisar(32, 8).Vazio());
    }

    void entraNaTransacaoDoChamadorESomeComORollback()
    {
        try {
            // Salvar runs inside the UnidadeTransacao, as EmTransacao shows. When the exception
            // leaves the scope without Confirmar, the saved record is undone with it.
            UnidadeTransacao unidade;
            registro(10, QStringLiteral("desfeito")).Salvar();
            QVERIFY(dmPrincipal->EmTransacao());
            throw ErroVexo(QStringLiteral("a operação falhou depois do histórico"));
        } catch (const ErroVexo &) {
        }
        QVERIFY(THistorico::Pesquisar(31, 10).Vazio());

        {
            UnidadeTransacao unidade;
            registro(11, QStringLiteral("confirmado")).Salvar();
            // Confirmar before the scope ends keeps the record, so exactly one row is found
            // afterwards.
            unidade.Confirmar();
        }
        QCOMPARE(THistorico::Pesquisar(31, 11).QuantidadeLinhas(), 1);
    }

    void funcoesDoHistorico()
    {
        const RowSet linhas = THistorico::ListarFuncoes();
        // The list must hold 13 functions with "Cadastrar Caixa de Separação" first, and function
        // 11 must never appear in it.
        QCOMPARE(linhas.QuantidadeLinhas(), 13);
        QCOMPARE(linhas.Texto(0, QStringLiteral("nmFuncao")), QStringLiteral("Cadastrar Caixa de Separação"));
        for (int i = 0; i < linhas.QuantidadeLinhas(); ++i)
            QVERIFY(linhas.Inteiro(i, QStringLiteral("cdFuncao")) != 11);
    }
};

VEXO_TESTE_BANCOS(TstHistorico)
#include "tst_historico.moc"
