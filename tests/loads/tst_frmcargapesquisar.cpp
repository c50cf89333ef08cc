#include "../ui/testejanelabanco.h"
#include "loads/frmcargapesquisar.h"
#include "ui/proxyrowset.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

// The load search on the demo: loads 1-7, one of each status; load 1 of route 2 from 11 to
// 13/12/2026 (driver 2, truck 2 TOCO BAU), 2 and 6 of route 1, 3 (10 to 11/12) and 4 of the
// second carrier, 5 on truck 8 (plate SDF-1J76, driver 8), 7 of route 2.
class TstFrmCargaPesquisar : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:

    static QList<int> cargas(const TfrmCargaPesquisar &dialogo)
    {
        QList<int> codigos;
        for (int i = 0; i < dialogo.cdsPesquisar->rowCount(); ++i)
            codigos << dialogo.cdsPesquisar->Valor(i, QStringLiteral("cdCarga")).toInt();
        std::sort(codigos.begin(), codigos.end());
        return codigos;
    }

private Q_SLOTS:
    // The dialog is made on its own, as the windows make it; the main window's recorder keeps the
    // boxes it shows.
    void init()
    {
        PrepararBanco();
        AbrirPrincipal(1);
    }

    void cleanup() { Liberar(); }

    void porCadaEscolha_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("esperadas");
        // Status 0: loads of every status are listed (1, 2, 5, 6 and 7 here).
        QTest::newRow("todos os status") << "Transportadora" << "RIO VERDE" << QList<int>{1, 2, 5, 6, 7};
        QTest::newRow("data dentro do período") << "Data" << "11/12/2026" << QList<int>{1, 2, 3};
        QTest::newRow("data de dois dígitos") << "Data" << "12/12/26" << QList<int>{1, 4, 5};
        QTest::newRow("rota") << "Código da Rota" << "2" << QList<int>{1, 7};
        QTest::newRow("motorista pelo nome") << "Motorista" << "ANTONIO" << QList<int>{1, 7};
        QTest::newRow("motorista pelo código") << "Motorista" << "8" << QList<int>{5};
        QTest::newRow("caminhão") << "Caminhão" << "TOCO" << QList<int>{1, 7};
        QTest::newRow("placa") << "Placa do Caminhão" << "SDF" << QList<int>{5};
        QTest::newRow("transportadora") << "Transportadora" << "CAMPOS" << QList<int>{3, 4};
        QTest::newRow("nenhuma") << "Placa do Caminhão" << "ZZZ" << QList<int>{};
    }

    void porCadaEscolha()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, texto);
        TfrmCargaPesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        PesquisarNoDialogo(dialogo, escolha, texto);
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());
        QTEST(cargas(dialogo), "esperadas");
    }

    void colunasEEscolhaDaCarga()
    {
        TfrmCargaPesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Pesquisar Cargas"));
        QStringList escolhas;
        for (int i = 0; i < dialogo.cbbPesquisar->count(); ++i)
            escolhas << dialogo.cbbPesquisar->itemText(i);
        QCOMPARE(escolhas, (QStringList{"Data", "Código da Rota", "Motorista", "Caminhão", "Placa do Caminhão",
                                        "Transportadora"}));
        PesquisarNoDialogo(dialogo, QStringLiteral("Placa do Caminhão"), QStringLiteral("SDF"));
        QCOMPARE(TitulosVisiveis(dialogo.dbgPesquisar), (QStringList{"Código", "Dt. Inicial", "Dt. Final", "Status", "Cód. Rota", "Rota", "Motorista",
                                       "Caminhão", "Placa", "Transportadora"}));
        const int dtInicial = dialogo.cdsPesquisar->ColunaDoModelo(QStringLiteral("dtInicial"));
        QCOMPARE(dialogo.cdsPesquisar->index(0, dtInicial).data().toString(), QStringLiteral("12/12/26"));
        SalvarImagem(&dialogo, QStringLiteral("frmcargapesquisar"));
        // Enter on the grid chooses the row; the caller reads cdCarga.
        dialogo.dbgPesquisar->setFocus();
        QTest::keyClick(dialogo.dbgPesquisar, Qt::Key_Return);
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(dialogo.ValorSelecionado(QStringLiteral("cdCarga")).toInt(), 5);
    }

    // A date that is none: the load search's refusal, and the grid stays empty.
    void dataInvalida()
    {
        TfrmCargaPesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        PesquisarNoDialogo(dialogo, QStringLiteral("Data"), QStringLiteral("32/13/2026"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList{QStringLiteral("Data inválida!")});
        QCOMPARE(dialogo.cdsPesquisar->rowCount(), 0);
        QVERIFY(dialogo.isVisible());
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmCargaPesquisar)
#include "tst_frmcargapesquisar.moc"
