#include "../ui/testejanelabanco.h"
#include "apoiocaixa.h"
#include "boxes/frmcaixaretorno.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace apoiocaixa;

// The return window on the demo as ADMINISTRADOR (function 26). Boxes 1000026 to 1000037 are
// available, 1000038 to 1000041 at a store, 1000042 and 1000043 withdrawn, 1000044 and 1000045
// in transit.
class TstFrmCaixaRetorno : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    QPointer<TfrmCaixaRetorno> vlJanela;

    void abrir()
    {
        AbrirPrincipal(1);
        vlJanela = vlPrincipal->Abrir<TfrmCaixaRetorno>();
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 460, 200);
        QTRY_VERIFY(vlJanela->isActiveWindow());
    }

    QStringList erros() const { return vlPrincipal->mensagens.Textos(QStringLiteral("Erro")); }

    // A scan closed with Enter, as the scanner sends it.
    void bipar(const QString &codigo) { Digitar(vlJanela->edtCodigo, codigo); }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        abrir();
    }

    void cleanup() { Liberar(); }

    void abertura()
    {
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Registrar Retorno da Caixa de Separação"));
        QCOMPARE(vlJanela->vgCodigoFuncao, 26);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aNovo});
        QCOMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 0"));
        QVERIFY(vlJanela->imgRetorno->isHidden());
    }

    // A box at a store, withdrawn or in transit comes back available with no reason and counts
    // once; the same scan again is refused as already available; leaving the field after the
    // scan runs nothing again.
    void retornar_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::newRow("em loja") << qint64(1000038);
        QTest::newRow("retirada") << qint64(1000043);
        QTest::newRow("em trânsito") << qint64(1000044);
    }

    void retornar()
    {
        QFETCH(qint64, codigo);
        const QString texto = QString::number(codigo);
        bipar(texto);
        QTRY_COMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 1"));
        QCOMPARE(statusDaCaixa(codigo), qint64(1));
        QCOMPARE(motivoDaCaixa(codigo), qint64(0));
        QVERIFY(vlJanela->imgRetorno->isVisible());
        QCOMPARE(vlJanela->cdsCaixas, QList<qint64>{codigo});
        QVERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->edtCodigo->selectedText(), texto);
        SalvarImagem(vlJanela, QStringLiteral("caixa-retorno"));
        // Tab away and back: the processed scan is not run again.
        QTest::keyClick(vlJanela->edtCodigo, Qt::Key_Tab);
        QTest::qWait(50);
        QVERIFY(erros().isEmpty());
        bipar(texto);
        QTRY_COMPARE(erros(), QStringList{QStringLiteral("[TfrmCaixaRetorno] Caixa(%1) já se encontra liberada!").arg(texto)});
        QCOMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 1"));
        QVERIFY(vlJanela->edtCodigo->text().isEmpty());
        QVERIFY(vlJanela->imgRetorno->isHidden());
        QCOMPARE(vlPrincipal->som.tocados.size(), 1);
    }

    // Refusals leave the tally and the database as they were and clear the field. An oversize
    // scan is no box (never box 0 or a cut number); letters never reach the field.
    void recusas_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("erro");
        QTest::newRow("desconhecida") << "424242" << "Código da Caixa não encontrado!";
        QTest::newRow("além de 32 bits") << "4294967297" << "Código da Caixa não encontrado!";
        QTest::newRow("além de 64 bits") << "99999999999999999999999" << "Código da Caixa não encontrado!";
        QTest::newRow("disponível") << "1000026" << "Caixa(1000026) já se encontra liberada!";
        QTest::newRow("com letras") << "10a00x038" << "";
    }

    void recusas()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, erro);
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (1, 1, 3)"));
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (4294967295, 1, 3)"));
        bipar(digitado);
        if (erro.isEmpty()) {
            // Only the digits were typed: the box at a store comes back.
            QTRY_COMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 1"));
            QCOMPARE(vlJanela->edtCodigo->text(), QStringLiteral("1000038"));
            return;
        }
        QTRY_COMPARE(erros(), QStringList{QStringLiteral("[TfrmCaixaRetorno] ") + erro});
        QVERIFY(vlJanela->edtCodigo->text().isEmpty());
        QTRY_VERIFY(vlJanela->edtCodigo->hasFocus());
        QCOMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 0"));
        QCOMPARE(statusDaCaixa(1), qint64(3));
        QCOMPARE(statusDaCaixa(4294967295LL), qint64(3));
        QCOMPARE(vlPrincipal->som.tocados.size(), 1);
    }

    // A box counted, then sent out again by another workstation before it is scanned once
    // more: the tally refuses it. "Novo" answered No keeps the tally; Yes starts a new one.
    void contagemENovo()
    {
        bipar(QStringLiteral("1000039"));
        QTRY_COMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 1"));
        bipar(QStringLiteral("1000040"));
        QTRY_COMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 2"));
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = 3 WHERE cdCaixa = 1000039"));
        bipar(QStringLiteral("1000039"));
        QTRY_COMPARE(erros(), QStringList{QStringLiteral("[TfrmCaixaRetorno] Caixa(1000039) já foi beepada para Liberação!")});
        QCOMPARE(statusDaCaixa(1000039), qint64(3));
        QCOMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 2"));

        QTest::mouseClick(vlPrincipal->Botao(aNovo), Qt::LeftButton);
        QTRY_COMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Pergunta")),
                     QStringList{QStringLiteral("Deseja iniciar uma nova contagem de registros?")});
        QCOMPARE(vlPrincipal->mensagens.mensagens.last().titulo, QStringLiteral("Confirmação"));
        QCOMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 2"));
        vlPrincipal->mensagens.respostas = {true};
        QTest::mouseClick(vlPrincipal->Botao(aNovo), Qt::LeftButton);
        QTRY_COMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 0"));
        QVERIFY(vlJanela->cdsCaixas.isEmpty());
        bipar(QStringLiteral("1000039"));
        QTRY_COMPARE(vlJanela->lblTotal->text(), QStringLiteral("Total de Caixas: 1"));
    }

    // Esc in the field closes the window without a question.
    void escFecha()
    {
        QTest::keyClick(vlJanela->edtCodigo, Qt::Key_Escape);
        QTRY_VERIFY(vlJanela.isNull());
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCaixaRetorno)
#include "tst_frmcaixaretorno.moc"
