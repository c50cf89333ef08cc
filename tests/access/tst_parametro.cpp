/*
 * Tests TParametro::PegarParametro and ExigirParametros, with a newly connected BancoTeste from
 * init for each slot that cleanup drops. Rows of tbParametro are changed directly through
 * dmPrincipal->ExecuteSql. This shows that a read reflects the row as it is at call time, that a
 * NULL value gives an empty string, and that a missing parameter raises ErroVexo and writes an
 * error line to the log.
 */
#include "access/parametro.h"
#include "data/dmprincipal.h"
#include "testebancos.h"

class TstParametro : public QObject
{
    Q_OBJECT

public:
    explicit TstParametro(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

private Q_SLOTS:
    void init()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanup() { vlBanco.reset(); }

    void valorLidoAnewACadaChamada()
    {
        QCOMPARE(TParametro::PegarParametro(QStringLiteral("endMascaraPicking")), QStringLiteral("L.99.99.999;0;_"));
        dmPrincipal->ExecuteSql(QStringLiteral("update tbParametro set vlParametro = :pValor where nmParametro = :pNome"),
                                {QStringLiteral("00"), QStringLiteral("expHabilitarConferenciaManual")});
        // The value read is the one just written by the update, and "00" comes back as the same
        // two-character text, not as a number.
        QCOMPARE(TParametro::PegarParametro(QStringLiteral("expHabilitarConferenciaManual")), QStringLiteral("00"));
        dmPrincipal->ExecuteSql(QStringLiteral("update tbParametro set vlParametro = NULL where nmParametro = :pNome"),
                                {QStringLiteral("expTipoConferencia")});
        // A NULL vlParametro is not an error; it compares equal to an empty QString.
        QCOMPARE(TParametro::PegarParametro(QStringLiteral("expTipoConferencia")), QString());
    }

    void ausenteGravaNoLogELevantaSemPrefixo()
    {
        dmPrincipal->ExecuteSql(QStringLiteral("delete from tbParametro where nmParametro = :pNome"),
                                {QStringLiteral("expTipoConferencia")});
        try {
            TParametro::PegarParametro(QStringLiteral("expTipoConferencia"));
            QFAIL("o parâmetro ausente deveria ser um erro");
        } catch (const ErroVexo &erro) {
            // The raised message carries no "[TParametro]" prefix, while the log line written for
            // the same failure does, after "[ERROR]". last() is the newest log line.
            QCOMPARE(erro.Mensagem(), QStringLiteral("Parâmetro \"expTipoConferencia\" não encontrado!"));
        }
        QVERIFY(vlBanco->LinhasLog().last().endsWith(
            QStringLiteral("[ERROR] [TParametro] Parâmetro \"expTipoConferencia\" não encontrado!")));
    }

    void exigirParametrosApontaOAusente()
    {
        // Passes when every listed name exists. In the second call the message names only
        // saiInexistente, even though endMascaraPicking comes first in the list.
        TParametro::ExigirParametros({QStringLiteral("endMascaraPicking"), QStringLiteral("saiExibirDadosCliente")});
        try {
            TParametro::ExigirParametros({QStringLiteral("endMascaraPicking"), QStringLiteral("saiInexistente")});
            QFAIL("o parâmetro ausente deveria ser um erro");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("Parâmetro \"saiInexistente\" não encontrado!"));
        }
    }
};

VEXO_TESTE_BANCOS(TstParametro)
#include "tst_parametro.moc"
