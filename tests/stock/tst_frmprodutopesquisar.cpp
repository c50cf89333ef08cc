#include "../ui/testejanelabanco.h"
#include "data/dmprincipal.h"
#include "stock/frmprodutopesquisar.h"
#include "ui/proxyrowset.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

// The product search on the demo: product 1001 (ARROZ TIPO 1 5KG BOM DIA, of Grãos do
// Cerrado) is the only one picked at location 031201002, shown "C.12.01.002" through the demo's
// picking mask "L.99.99.999;0;_".
class TstFrmProdutoPesquisar : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:

    // The shown text of a column in a row.
    static QString mostrado(const TfrmProdutoPesquisar &dialogo, int linha, const QString &coluna)
    {
        return dialogo.cdsPesquisar->index(linha, dialogo.cdsPesquisar->ColunaDoModelo(coluna)).data().toString();
    }

    static void definirMascara(const QString &mascara)
    {
        dmPrincipal->ExecuteSql(QStringLiteral("UPDATE tbParametro SET vlParametro = :pValor "
                                               "WHERE nmParametro = 'endMascaraPicking'"),
                                {mascara});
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

    void porNomeOuEndereco_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("texto");
        QTest::newRow("nome") << "Nome" << "arroz tipo 1 5kg bom";
        QTest::newRow("endereço em dígitos") << "Endereço" << "031201002";
        QTest::newRow("endereço mostrado") << "Endereço" << "C.12.01.002";
        QTest::newRow("endereço com hífens") << "Endereço" << "C-12-01.002";
    }

    // Either way the product is found, its location shown through the picking mask, and Enter
    // on the grid gives the caller its code.
    void porNomeOuEndereco()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, texto);
        TfrmProdutoPesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        PesquisarNoDialogo(dialogo, escolha, texto);
        QVERIFY(vlPrincipal->mensagens.mensagens.isEmpty());
        QCOMPARE(dialogo.cdsPesquisar->rowCount(), 1);
        QCOMPARE(mostrado(dialogo, 0, QStringLiteral("cdProduto")), QStringLiteral("1001"));
        QCOMPARE(mostrado(dialogo, 0, QStringLiteral("nmProduto")), QStringLiteral("ARROZ TIPO 1 5KG BOM DIA"));
        QCOMPARE(mostrado(dialogo, 0, QStringLiteral("Endereco")), QStringLiteral("C.12.01.002"));
        QCOMPARE(mostrado(dialogo, 0, QStringLiteral("nmFabricante")), QStringLiteral("Grãos do Cerrado"));
        QCOMPARE(QApplication::focusWidget(), dialogo.dbgPesquisar);
        QTest::keyClick(dialogo.dbgPesquisar, Qt::Key_Return);
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(dialogo.ValorSelecionado(QStringLiteral("cdProduto")).toLongLong(), 1001);
    }

    void colunasEEscolhas()
    {
        TfrmProdutoPesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Pesquisar Produto"));
        QStringList escolhas;
        for (int i = 0; i < dialogo.cbbPesquisar->count(); ++i)
            escolhas << dialogo.cbbPesquisar->itemText(i);
        QCOMPARE(escolhas, (QStringList{"Nome", "Endereço"}));
        PesquisarNoDialogo(dialogo, QStringLiteral("Nome"), QStringLiteral("BOM DIA"));
        QVERIFY(dialogo.cdsPesquisar->rowCount() > 1);
        // nmEndereco is in the table, not on the screen.
        QCOMPARE(TitulosVisiveis(dialogo.dbgPesquisar), (QStringList{"Código", "Produto", "Endereço", "Fabricante"}));
        QVERIFY(!dialogo.ValorSelecionado(QStringLiteral("nmEndereco")).toString().isEmpty());
        for (int i = 0; i < dialogo.cdsPesquisar->rowCount(); ++i)
            QVERIFY(mostrado(dialogo, i, QStringLiteral("nmProduto")).contains(QStringLiteral("BOM DIA")));
        SalvarImagem(&dialogo, QStringLiteral("frmprodutopesquisar"));
    }

    // The mask is read at every search: a change shows in the next one without reopening.
    void mascaraLidaACadaPesquisa()
    {
        TfrmProdutoPesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        PesquisarNoDialogo(dialogo, QStringLiteral("Endereço"), QStringLiteral("031201002"));
        QCOMPARE(mostrado(dialogo, 0, QStringLiteral("Endereco")), QStringLiteral("C.12.01.002"));
        definirMascara(QStringLiteral("L-99-99-999;0;_"));
        PesquisarNoDialogo(dialogo, QStringLiteral("Endereço"), QStringLiteral("031201002"));
        QCOMPARE(mostrado(dialogo, 0, QStringLiteral("Endereco")), QStringLiteral("C-12-01-002"));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmProdutoPesquisar)
#include "tst_frmprodutopesquisar.moc"
