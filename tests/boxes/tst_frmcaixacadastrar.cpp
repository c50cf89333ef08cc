#include "../ui/testejanelabanco.h"
#include "apoiocaixa.h"
#include "boxes/frmcaixacadastrar.h"
#include "boxes/frmcaixacadastrarcodigos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace apoiocaixa;

// The registration window on the demo as ADMINISTRADOR (function 25). The active tracked types
// are 1 "Cxa Plastica" and 2 "Cxa Plastica Grande"; the reasons 1 "Quebrada", 2 "Extraviada",
// 3 "Descartada por higiene". Box 1000001 carries a volume (status 2), 1000038 (type 2) is at a
// store, 1000042 (type 1) withdrawn.
class TstFrmCaixaCadastrar : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    QPointer<TfrmCaixaCadastrar> vlJanela;
    // The person at "Informar Códigos".
    QTimer vlPessoa;
    QStringList vlErrosNoDialogo;

    void abrir()
    {
        AbrirPrincipal(1);
        vlJanela = vlPrincipal->Abrir<TfrmCaixaCadastrar>();
        vlJanela->ValidarAcesso();
        vlJanela->parentWidget()->setGeometry(10, 10, 560, 300);
        QTRY_VERIFY(vlJanela->isActiveWindow());
    }

    static qint64 tipoDaCaixa(qint64 codigo)
    {
        return escalar(QStringLiteral("SELECT cdCaixaTipo FROM tbCaixa WHERE cdCaixa = :pCd"), {codigo});
    }

    // When the dialog opens, the person types the codes, each closed with Enter (the second
    // Enter confirms); with both blank the refusal is seen and "Cancelar" pressed; cancelar
    // presses it at once.
    void informarCodigos(const QString &inicial, const QString &final, bool cancelar = false)
    {
        vlPessoa.disconnect();
        vlPessoa.setInterval(10);
        QObject::connect(&vlPessoa, &QTimer::timeout, this, [=, this] {
            auto *dialogo = qobject_cast<TfrmCaixaCadastrarCodigos *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            vlPessoa.stop();
            SalvarImagem(dialogo, QStringLiteral("caixa-informar-codigos"));
            if (cancelar) {
                QTest::mouseClick(dialogo->btnCancelar, Qt::LeftButton);
                return;
            }
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Informar Códigos"));
            QTRY_VERIFY(dialogo->edtCodigoInicial->hasFocus());
            QTest::keyClicks(dialogo->edtCodigoInicial, inicial + QStringLiteral("x"));
            QTest::keyClick(dialogo->edtCodigoInicial, Qt::Key_Return);
            QTRY_VERIFY(dialogo->edtCodigoFinal->hasFocus());
            QTest::keyClicks(dialogo->edtCodigoFinal, final);
            QTest::keyClick(dialogo->edtCodigoFinal, Qt::Key_Return);
            if (dialogo->isVisible()) {
                vlErrosNoDialogo = mensagens(QStringLiteral("Erro"));
                QTRY_VERIFY(dialogo->edtCodigoInicial->hasFocus());
                QTest::keyClick(dialogo->edtCodigoInicial, Qt::Key_Escape);
            }
        });
        vlPessoa.start();
    }

    void clicar(QPushButton *botao) { QTest::mouseClick(botao, Qt::LeftButton); }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        vlErrosNoDialogo.clear();
    }

    void cleanup()
    {
        vlPessoa.stop();
        Liberar();
    }

    // A scanned code with blanks and a dash registers its digits with the type chosen, the
    // count of the type grows; an existing box of another type (at a store, or withdrawn)
    // takes the new type and is available again; a box carrying a volume is refused.
    void cadastrarUmCodigo()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Cadastrar Caixa de Separação"));
        QCOMPARE(vlJanela->vgCodigoFuncao, 25);
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{});
        QCOMPARE(vlJanela->pgcCaixas->currentWidget(), vlJanela->pgCadastrar);
        QCOMPARE(vlJanela->cbbTipoCaixa->count(), 2);
        QCOMPARE(vlJanela->cbbTipoCaixa->itemText(0), QStringLiteral("Cxa Plastica"));
        QCOMPARE(vlJanela->cbbMotivo->itemText(0), QStringLiteral("Descartada por higiene"));
        const qint64 antes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixaTipo = 1 AND "
                                                    "cdCaixaMotivoRetirada IS NULL"));
        QCOMPARE(vlJanela->lblTotalCadastrar->text(), QStringLiteral("Total de Caixas: %1").arg(antes));

        Digitar(vlJanela->edtCodigoCadastrar, QStringLiteral("12 34-5"));
        QTRY_COMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgCadastrar), 1);
        QCOMPARE(vlJanela->edtCodigoCadastrar->text(), QStringLiteral("12345"));
        QCOMPARE(tipoDaCaixa(12345), qint64(1));
        QCOMPARE(vlJanela->lblTotalCadastrar->text(), QStringLiteral("Total de Caixas: %1").arg(antes + 1));
        QTRY_VERIFY(vlJanela->edtCodigoCadastrar->hasFocus());
        QCOMPARE(vlJanela->edtCodigoCadastrar->selectedText(), QStringLiteral("12345"));
        SalvarImagem(vlJanela, QStringLiteral("caixa-cadastrar"));

        vlJanela->cbbTipoCaixa->setCurrentIndex(1);
        Digitar(vlJanela->edtCodigoCadastrar, QStringLiteral("1000042"));
        QTRY_COMPARE(tipoDaCaixa(1000042), qint64(2));
        QCOMPARE(statusDaCaixa(1000042), qint64(1));
        QCOMPARE(motivoDaCaixa(1000042), qint64(0));
        vlJanela->cbbTipoCaixa->setCurrentIndex(0);
        Digitar(vlJanela->edtCodigoCadastrar, QStringLiteral("1000038"));
        QTRY_COMPARE(tipoDaCaixa(1000038), qint64(1));
        QCOMPARE(statusDaCaixa(1000038), qint64(1));

        Digitar(vlJanela->edtCodigoCadastrar, QStringLiteral("1000001"));
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        QVERIFY2(mensagens(QStringLiteral("Erro")).first().contains(QStringLiteral("A Caixa 1000001 está em uso")),
                 qPrintable(mensagens(QStringLiteral("Erro")).first()));
        QCOMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgCadastrar), 0);
        QCOMPARE(statusDaCaixa(1000001), qint64(2));
        // Typing again clears the picture and the progress text.
        QTRY_VERIFY(vlJanela->edtCodigoCadastrar->hasFocus());
        QTest::keyClicks(vlJanela->edtCodigoCadastrar, QStringLiteral("7"));
        QCOMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgCadastrar), -1);
        QCOMPARE(vlJanela->lblProcessoCadastrar->text(), QStringLiteral("..."));
    }

    // The range dialog: a range typed backwards is put in order, one code alone is a range of
    // one, both blank is refused with the dialog kept open; the confirmation names the type,
    // the count and the codes; the total of the type grows by the codes registered.
    void cadastrarIntervalo_data()
    {
        QTest::addColumn<QString>("inicial");
        QTest::addColumn<QString>("final");
        QTest::addColumn<qint64>("de");
        QTest::addColumn<qint64>("ate");
        QTest::newRow("200 a 150") << "200" << "150" << qint64(150) << qint64(200);
        QTest::newRow("100 e final em branco") << "100" << "" << qint64(100) << qint64(100);
        QTest::newRow("em branco") << "" << "" << qint64(0) << qint64(0);
    }

    void cadastrarIntervalo()
    {
        QFETCH(QString, inicial);
        QFETCH(QString, final);
        QFETCH(qint64, de);
        QFETCH(qint64, ate);
        abrir();
        const qint64 antes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixaTipo = 1 AND "
                                                    "cdCaixaMotivoRetirada IS NULL"));
        vlPrincipal->mensagens.respostas = {true};
        informarCodigos(inicial, final);
        clicar(vlJanela->btnGerarCodigos);
        if (de == 0) {
            QTRY_VERIFY(!vlPessoa.isActive());
            QCOMPARE(vlErrosNoDialogo,
                     QStringList{QStringLiteral("[TfrmCaixaCadastrarCodigos] Informe o intervalo de códigos das Caixas!")});
            QTRY_VERIFY(!QApplication::activeModalWidget());
            QVERIFY(mensagens(QStringLiteral("Pergunta")).isEmpty());
            QCOMPARE(caixasEntre(1, 999999), qint64(0));
            return;
        }
        const qint64 quantidade = ate - de + 1;
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Códigos Gerados com Sucesso!")});
        const GravadorMensagens::Mensagem pergunta = vlPrincipal->mensagens.mensagens.first();
        QCOMPARE(pergunta.titulo, QStringLiteral("Confirmação"));
        QCOMPARE(pergunta.icone, TIconeMensagem::Pergunta);
        QCOMPARE(pergunta.texto, QStringLiteral("Confirmar CADASTRO de Caixas conforme os dados abaixo?\r\rTipo: Cxa Plastica\r"
                                                "Quantidade: %1\rCódigo Inicial: %2\rCódigo Final: %3")
                                     .arg(quantidade)
                                     .arg(de)
                                     .arg(ate));
        QCOMPARE(caixasEntre(de, ate), quantidade);
        QCOMPARE(caixasEntre(1, 999999), quantidade);
        QCOMPARE(vlJanela->lblProcessoCadastrar->text(),
                 QStringLiteral("Cadastrando caixa nº %1 de %1").arg(quantidade));
        QCOMPARE(vlJanela->lblTotalCadastrar->text(), QStringLiteral("Total de Caixas: %1").arg(antes + quantidade));
        QCOMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgCadastrar), 1);
    }

    // Without an active tracked type a scan and a range are both refused before anything is
    // stored (never as type 0); without reasons a withdrawal is refused.
    void semTipoOuMotivo()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCaixaTipo SET Rastrear = 0"));
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCaixa SET cdCaixaMotivoRetirada = NULL"));
        dmPrincipal->ExecutarTexto(QStringLiteral("DELETE FROM tbCaixaMotivoRetirada"));
        abrir();
        QCOMPARE(vlJanela->cbbTipoCaixa->count(), 0);
        QCOMPARE(vlJanela->lblTotalCadastrar->text(), QStringLiteral("Total de Caixas: 0"));
        Digitar(vlJanela->edtCodigoCadastrar, QStringLiteral("777"));
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("[TfrmCaixaCadastrar] Selecione o Tipo de Caixa!")});
        informarCodigos(QStringLiteral("1"), QStringLiteral("5"));
        clicar(vlJanela->btnGerarCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 2);
        QCOMPARE(mensagens(QStringLiteral("Erro")).last(), QStringLiteral("[TfrmCaixaCadastrar] Selecione o Tipo de Caixa!"));
        QVERIFY(vlPessoa.isActive()); // the dialog never opened
        vlPessoa.stop();
        QCOMPARE(caixasEntre(1, 999), qint64(0));

        vlJanela->pgcCaixas->setCurrentWidget(vlJanela->pgRetirar);
        Digitar(vlJanela->edtCodigoRetirar, QStringLiteral("1000030"));
        const QString semMotivo =
            QStringLiteral("[TfrmCaixaCadastrar] Nenhum Motivo de Retirada cadastrado!\rCadastre um Motivo antes de retirar Caixas.");
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 3);
        QCOMPARE(mensagens(QStringLiteral("Erro")).last(), semMotivo);
        clicar(vlJanela->btnRetirarCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 4);
        QCOMPARE(mensagens(QStringLiteral("Erro")).last(), semMotivo);
        QCOMPARE(statusDaCaixa(1000030), qint64(1));
    }

    // Deleting 1 to 10 where box 5 was once used: the nine others go, box 5 stays, and the
    // page says how many went and which stayed, without a success box. A single used box is
    // refused on the page, without a box.
    void excluirIntervaloComCaixaUsada()
    {
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) "
                                                  "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 10) "
                                                  "SELECT x, 1, 1 FROM n"));
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolume SET cdCaixa = 5 WHERE cdVolume = "
                                                  "(SELECT MIN(cdVolume) FROM tbSaidaVolume)"));
        abrir();
        vlJanela->pgcCaixas->setCurrentWidget(vlJanela->pgExcluir);
        Digitar(vlJanela->edtCodigoExcluir, QStringLiteral("5"));
        QTRY_COMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgExcluir), 0);
        QCOMPARE(vlJanela->lblExcluirMensagem->text(),
                 QStringLiteral("Operação não permitida!\nEsta Caixa possui histórico de uso e não pode ser excluída. "));
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());

        vlPrincipal->mensagens.respostas = {true};
        informarCodigos(QStringLiteral("1"), QStringLiteral("10"));
        clicar(vlJanela->btnExcluirCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Aviso")).size(), 1);
        const QString aviso =
            QStringLiteral("Atenção!\r9 de 10 códigos excluídos. Não puderam ser excluídos por possuírem histórico de uso: 5.");
        QCOMPARE(mensagens(QStringLiteral("Aviso")).first(), aviso);
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().texto,
                 QStringLiteral("Confirmar EXCLUSÃO de Caixas conforme os dados abaixo?\r\rQuantidade: 10\rCódigo Inicial: 1\r"
                                "Código Final: 10"));
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().icone, TIconeMensagem::Aviso);
        QVERIFY(mensagens(QStringLiteral("Informacao")).isEmpty());
        QCOMPARE(caixasEntre(1, 10), qint64(1));
        QCOMPARE(statusDaCaixa(5), qint64(1));
        QCOMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgExcluir), 0);
        QCOMPARE(vlJanela->lblExcluirMensagem->text(), QString(aviso).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        QTRY_VERIFY(vlJanela->lblExcluirMensagem->height() > 0);
        SalvarImagem(vlJanela, QStringLiteral("caixa-excluir"));
    }

    // Withdrawing a range with the reason chosen; a code without a box counts like the others.
    // Registering a range that meets a box in use stops there: the codes before it stay
    // registered, no success is shown.
    void retirarEIntervaloInterrompido()
    {
        abrir();
        vlJanela->pgcCaixas->setCurrentWidget(vlJanela->pgRetirar);
        vlJanela->cbbMotivo->setCurrentIndex(vlJanela->cbbMotivo->findText(QStringLiteral("Extraviada")));
        vlPrincipal->mensagens.respostas = {true};
        informarCodigos(QStringLiteral("1000037"), QStringLiteral("1000030"));
        clicar(vlJanela->btnRetirarCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Códigos Retirados com Sucesso!")});
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().texto,
                 QStringLiteral("Confirmar RETIRADA de Caixas conforme os dados abaixo?\r\rMotivo: Extraviada\rQuantidade: 8\r"
                                "Código Inicial: 1000030\rCódigo Final: 1000037"));
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa WHERE cdCaixa BETWEEN 1000030 AND 1000037 AND "
                                        "cdCaixaStatus = 4 AND cdCaixaMotivoRetirada = 2")),
                 qint64(8));
        SalvarImagem(vlJanela, QStringLiteral("caixa-retirar"));

        vlPrincipal->mensagens.Limpar();
        vlJanela->pgcCaixas->setCurrentWidget(vlJanela->pgCadastrar);
        vlPrincipal->mensagens.respostas = {true};
        informarCodigos(QStringLiteral("999998"), QStringLiteral("1000002"));
        clicar(vlJanela->btnGerarCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        QVERIFY(mensagens(QStringLiteral("Erro")).first().contains(QStringLiteral("A Caixa 1000001 está em uso")));
        QVERIFY(mensagens(QStringLiteral("Informacao")).isEmpty());
        QCOMPARE(caixasEntre(999998, 1000000), qint64(3));
        QCOMPARE(vlJanela->lblProcessoCadastrar->text(), QStringLiteral("Cadastrando caixa nº 4 de 5"));
        QCOMPARE(TfrmCaixaCadastrar::ImagemMostrada(vlJanela->imgCadastrar), 0);
    }

    // The widest range is counted without overflow; a code beyond 64 bits is refused in the
    // dialog, which stays open.
    void limitesDoIntervalo()
    {
        abrir();
        const qint64 antes = escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa"));
        informarCodigos(QStringLiteral("9223372036854775807"), QStringLiteral("1"));
        clicar(vlJanela->btnGerarCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Pergunta")),
                     QStringList{QStringLiteral("Confirmar CADASTRO de Caixas conforme os dados abaixo?\r\rTipo: Cxa Plastica\r"
                                                "Quantidade: 9.223.372.036.854.775.807\rCódigo Inicial: 1\r"
                                                "Código Final: 9223372036854775807")});
        informarCodigos(QStringLiteral("99999999999999999999"), QString());
        clicar(vlJanela->btnGerarCodigos);
        QTRY_VERIFY(!vlPessoa.isActive());
        QCOMPARE(vlErrosNoDialogo, QStringList{QStringLiteral("[TfrmCaixaCadastrarCodigos] '99999999999999999999' não é um "
                                                              "valor inteiro válido")});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(mensagens(QStringLiteral("Pergunta")).size(), 1);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbCaixa")), antes);
    }

    // The window closed while a range runs: the range stops after the current code, the
    // window goes once the loop has returned, and the codes done stay done.
    void fecharDuranteOIntervalo()
    {
        abrir();
        vlPrincipal->mensagens.respostas = {true};
        informarCodigos(QStringLiteral("1"), QStringLiteral("5000"));
        CancelarNoMeio pessoa(2, [this](QProgressDialog *) { vlJanela->parentWidget()->close(); });
        clicar(vlJanela->btnGerarCodigos);
        QTRY_VERIFY(vlJanela.isNull());
        const qint64 feitos = caixasEntre(1, 5000);
        QVERIFY2(feitos >= 2 && feitos < 5000, qPrintable(QString::number(feitos)));
        QCOMPARE(caixasEntre(1, feitos), feitos);
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1); // the confirmation only
    }

    // "Cancelar" in the middle of a range: the codes done stay done and are reported; the rest
    // are untouched. The dialog's "Cancelar" ends with nothing done.
    void cancelarNoMeio()
    {
        abrir();
        informarCodigos(QString(), QString(), true);
        clicar(vlJanela->btnGerarCodigos);
        QTRY_VERIFY(!vlPessoa.isActive());
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());

        vlPrincipal->mensagens.respostas = {true};
        informarCodigos(QStringLiteral("1"), QStringLiteral("5000"));
        CancelarNoMeio pessoa(3, [](QProgressDialog *dialogo) {
            SalvarImagem(dialogo, QStringLiteral("caixa-progresso"));
            QTest::mouseClick(dialogo->findChild<QPushButton *>(), Qt::LeftButton);
        });
        clicar(vlJanela->btnGerarCodigos);
        QTRY_COMPARE(mensagens(QStringLiteral("Aviso")).size(), 1);
        const qint64 feitos = caixasEntre(1, 5000);
        QVERIFY2(feitos >= 3 && feitos < 5000, qPrintable(QString::number(feitos)));
        QCOMPARE(mensagens(QStringLiteral("Aviso")).first(),
                 QStringLiteral("Operação cancelada!\r%1 de 5.000 códigos processados; os demais não foram alterados.").arg(feitos));
        QCOMPARE(caixasEntre(1, feitos), feitos);
        QCOMPARE(vlJanela->lblProcessoCadastrar->text(), QStringLiteral("Cadastrando caixa nº %1 de 5.000").arg(feitos));
        QVERIFY(mensagens(QStringLiteral("Informacao")).isEmpty());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCaixaCadastrar)
#include "tst_frmcaixacadastrar.moc"
