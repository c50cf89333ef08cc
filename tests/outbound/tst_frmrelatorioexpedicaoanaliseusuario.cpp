#include "apoioanalise.h"
#include "apoiosaida.h"
#include "outbound/frmrelatorioexpedicaoanaliseusuario.h"
#include "ui/botaocalendario.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "util/versao.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoiosaida;
using namespace apoioanalise;

// The analysis by user on the demo as ADMINISTRADOR: JOAO PEREIRA (3) registered the demo's
// volumes in expedition from 08 to 13/12/2026; here ANA LIMA (5) registers two more volumes on
// the 11th, so the report has two users.
class TstFrmRelatorioExpedicaoAnaliseUsuario : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    TFrmRelatorioExpedicaoAnaliseUsuario *vlJanela = nullptr;
    QTemporaryDir vlPasta;

    void abrir()
    {
        AbrirPrincipal(1, {1200, 760});
        vlJanela = vlPrincipal->Abrir<TFrmRelatorioExpedicaoAnaliseUsuario>();
        vlJanela->parentWidget()->setGeometry(0, 0, 1150, 640);
    }

    // The person back in the main window after a dialog or the preview closed (the offscreen
    // platform gives the activation back to no window).
    void voltar()
    {
        vlPrincipal->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
    }

    void pesquisar(const QString &inicio, const QString &fim)
    {
        voltar();
        Digitar(vlJanela->edtDataInicial, inicio, Qt::Key_unknown);
        Digitar(vlJanela->edtDataFinal, fim, Qt::Key_unknown);
        clicar(aPesquisar);
    }

    // The registrations of the period (of a user) in the history.
    static qint64 registros(const QString &inicio, const QString &fimExclusivo, int usuario = 0)
    {
        return escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolumeHistorico WHERE cdVolumeStatus = 7 "
                                      "AND DataHora >= '%1' AND DataHora < '%2' AND (%3 = 0 OR cdUsuario = %3)")
                           .arg(inicio, fimExclusivo)
                           .arg(usuario));
    }

    TfrmVisualizarRelatorio *imprimir()
    {
        voltar();
        clicar(aImprimir);
        TfrmVisualizarRelatorio *previa = nullptr;
        [&] { QTRY_VERIFY2((previa = previaAberta(*vlPrincipal)), qPrintable(mensagens(QStringLiteral("Erro")).join('\n'))); }();
        return previa;
    }

private Q_SLOTS:
    void init()
    {
        PrepararBanco();
        dmPrincipal->ExecuteSql(QStringLiteral("INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) "
                                               "VALUES (5000001, 7, 5, '2026-12-11 08:00:00.000'), "
                                               "(5000002, 7, 5, '2026-12-11 08:05:00.000')"),
                                {});
    }

    void cleanup()
    {
        Liberar();
        vlJanela = nullptr;
    }

    // Every user's registrations of a period, by user name and time, with their count.
    void pesquisaDeTodos()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Expedição - Relatório Análise por Usuário"));
        QCOMPARE(vlJanela->LblTotReg->text(), QStringLiteral("Total de Registros.:"));
        QVERIFY(!vlJanela->ChkSintetico->isChecked());
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});

        pesquisar(QStringLiteral("10122026"), QStringLiteral("12122026"));
        QTRY_COMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar, aImprimir, aExportar}));
        const TProxyRowSet &linhas = *vlJanela->cdsVolume;
        const qint64 total = registros(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-13"));
        QCOMPARE(qint64(linhas.rowCount()), total);
        QCOMPARE(vlJanela->LblTotReg->text(), QStringLiteral("Total de Registros.: %1").arg(total));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgVolume),
                 (QStringList{"Saída", "Data", "Volume", "Status", "Data Expedição", "Cód.Usuário", "Nome Usuário"}));
        QVERIFY(vlJanela->dbgVolume->columnWidth(0) >= 60);
        QCOMPARE(linhas.Valor(0, QStringLiteral("nmUsuario")).toString(), QStringLiteral("ANA LIMA"));
        QCOMPARE(linhas.Valor(2, QStringLiteral("nmUsuario")).toString(), QStringLiteral("JOAO PEREIRA"));
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatorioexpedicaoanaliseusuario"));

        // The calendar beside a date opens on it; the day before, chosen with the arrow and
        // Enter, goes into the field.
        QTest::mouseClick(vlJanela->btnDataFinal, Qt::LeftButton);
        QCalendarWidget *calendario = vlJanela->btnDataFinal->Calendario();
        QTRY_VERIFY(calendario->isVisible());
        QCOMPARE(calendario->selectedDate(), QDate(2026, 12, 12));
        calendario->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!calendario->isVisible());
        QCOMPARE(vlJanela->edtDataFinal->text(), QStringLiteral("11/12/2026"));
        clicar(aPesquisar);
        QTRY_COMPARE(qint64(linhas.rowCount()), registros(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-12")));
    }

    // One user, chosen in the user search or typed (his name read when the field is left); a
    // date without digits leaves its side open.
    void pesquisaDeUmUsuario()
    {
        abrir();
        EscolherNaProximaPesquisa(QStringLiteral("Nome"), QStringLiteral("JOAO"), QStringLiteral("cdUsuario"), 3);
        QTest::mouseClick(vlJanela->btnPesquisarUsuario, Qt::LeftButton);
        QTRY_COMPARE(vlJanela->EdtCdUsuario->text(), QStringLiteral("3"));
        QCOMPARE(vlJanela->Edtusuario->text(), QStringLiteral("JOAO PEREIRA"));
        pesquisar(QString(), QStringLiteral("10122026"));
        QTRY_VERIFY(vlJanela->cdsVolume->rowCount() > 0);
        QCOMPARE(qint64(vlJanela->cdsVolume->rowCount()), registros(QStringLiteral("1900-01-01"), QStringLiteral("2026-12-11"), 3));

        voltar();
        Digitar(vlJanela->EdtCdUsuario, QStringLiteral("5"));
        QTRY_COMPARE(vlJanela->Edtusuario->text(), QStringLiteral("ANA LIMA"));
        QCOMPARE(vlJanela->cdsVolume->rowCount(), 0);
        clicar(aPesquisar);
        QTRY_VERIFY(mensagens(QStringLiteral("Erro")).size() == 1);
        QCOMPARE(mensagens(QStringLiteral("Erro")),
                 QStringList{QStringLiteral("[TFrmRelatorioExpedicaoAnaliseUsuario] Não encontramos dados da pesquisa!!!")});
        // The user fields are emptied for the next search.
        QCOMPARE(vlJanela->EdtCdUsuario->text(), QString());
        QCOMPARE(vlJanela->Edtusuario->text(), QString());
        QCOMPARE(vlPrincipal->BotoesHabilitados(), QList<TAtalhos>{aPesquisar});
        pesquisar(QStringLiteral("11122026"), QString());
        QTRY_COMPARE(qint64(vlJanela->cdsVolume->rowCount()), registros(QStringLiteral("2026-12-11"), QStringLiteral("3000-01-01")));
    }

    // The report: product line and title, a group per user with his count and his lines on
    // alternating white and grey, the footer of the session; only the users without "Gerar
    // Relatório Analítico", every line with it.
    void imprimirFechadoEAberto()
    {
        abrir();
        pesquisar(QStringLiteral("10122026"), QStringLiteral("12122026"));
        QTRY_VERIFY(vlJanela->cdsVolume->rowCount() > 0);
        const qint64 joao = registros(QStringLiteral("2026-12-10"), QStringLiteral("2026-12-13"), 3);
        const QString primeiroDeJoao = QString::number(vlJanela->vgResultado.Inteiro(2, QStringLiteral("CdVolume")));

        TfrmVisualizarRelatorio *previa = imprimir();
        QVERIFY(previa);
        QVERIFY(previa->Relatorio().Dobrado(0) && previa->Relatorio().Dobrado(1));
        QString erro;
        QString texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("analise-usuario-fechado.pdf")), &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        for (const QString &esperado :
             {QStringLiteral("WMS - Quelt Brazil"), QStringLiteral("Expedição - Análise por Usuário"), QStringLiteral("Data Expedição"),
              QStringLiteral("Cód.Usuário"), QStringLiteral("Nome Usuário"), QStringLiteral("Módulo: Vexo WMS - Expedição"),
              QStringLiteral("Versão: ") + VersaoExe(), QStringLiteral("Usuário: ADMINISTRADOR")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral("\n") + texto));
        QVERIFY2(texto.contains(QRegularExpression(QStringLiteral("Usuário:\\s+5\\s+-\\s+ANA LIMA\\s+Qtd.Volumes:\\s+2\\b"))), qPrintable(texto));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Usuário:\\s+3\\s+-\\s+JOAO PEREIRA\\s+Qtd.Volumes:\\s+%1\\b").arg(joao))));
        QVERIFY(!texto.contains(primeiroDeJoao));
        Fechar(previa);

        QTest::mouseClick(vlJanela->ChkSintetico, Qt::LeftButton);
        previa = imprimir();
        QVERIFY(previa);
        QVERIFY(!previa->Relatorio().Dobrado(0) && !previa->Relatorio().Dobrado(1));
        texto = TextoDoPdf(*previa, vlPrincipal->arquivos, vlPasta.filePath(QStringLiteral("analise-usuario.pdf")), &erro);
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("5000001\\s+Conferido\\s+11/12/2026 08:00:00\\s+5\\s+ANA LIMA"))));
        QVERIFY(texto.contains(primeiroDeJoao));
        // Each user's even lines on light grey: one grey line for Ana's two, half of Joao's.
        int cinzas = 0;
        for (const TPaginaRelatorio &pagina : previa->Relatorio().Paginas()) {
            for (const TItemPagina &item : pagina.itens) {
                if (item.tipo == TItemPagina::Tipo::Caixa && item.estilo.fundo == QColor(235, 235, 235))
                    ++cinzas;
            }
        }
        QCOMPARE(cinzas, 1 + int(joao / 2));
        Fechar(previa);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
    }

    // Without a result (the toolbar offers no Imprimir then; the operation is asked for all the
    // same) the person is told and no report opens.
    void imprimirSemResultado()
    {
        abrir();
        conferirImprimirSemDados(*vlJanela, QStringLiteral("Relatório Expedição - Análise por Usuário."));
    }

    // A result the report cannot lay out (rows without the report's columns) is refused with the
    // window's own message, and no report opens.
    void falhaAoGerar()
    {
        abrir();
        pesquisar(QStringLiteral("11122026"), QStringLiteral("11122026"));
        QTRY_VERIFY(vlJanela->cdsVolume->rowCount() > 0);
        RowSet incompleto;
        incompleto.AdicionarColuna({QStringLiteral("CdUsuario"), QMetaType(QMetaType::Int)});
        incompleto.AdicionarLinha({3});
        vlJanela->vgResultado = incompleto;
        clicar(aImprimir);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")),
                     QStringList{QStringLiteral("[TFrmRelatorioExpedicaoAnaliseUsuario] Problema ao Gerar o Relatório!")});
        QVERIFY(!previaAberta(*vlPrincipal));
    }

    void exportar()
    {
        abrir();
        pesquisar(QStringLiteral("11122026"), QStringLiteral("11122026"));
        QTRY_VERIFY(vlJanela->cdsVolume->rowCount() > 0);
        const QString conteudo = exportarPlanilha(vlPasta.filePath(QStringLiteral("usuarios.xml")));
        QVERIFY(conteudo.contains(QStringLiteral(">Data Expedi&#231;&#227;o<")));
        QVERIFY(conteudo.contains(QStringLiteral(">ANA LIMA<")));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioExpedicaoAnaliseUsuario)
#include "tst_frmrelatorioexpedicaoanaliseusuario.moc"
