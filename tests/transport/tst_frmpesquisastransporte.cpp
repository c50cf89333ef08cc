/*
 * Drives the route and customer search dialogs against the demo database. Each test shows a
 * dialog, waits until it is active, runs a search through PesquisarNoDialogo, then checks the
 * result rows, the visible column titles and a saved image. The helper coluna turns one field of
 * the result set into a string list, so that results compare as plain lists. init prepares the
 * database before each slot and cleanup releases it after, so every slot starts from the same demo
 * data.
 */
#include "../ui/testejanelabanco.h"
#include "ui/rowsetmodel.h"
#include "transport/frmclientepesquisar.h"
#include "transport/frmrotapesquisar.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

// The route and customer searches on the demo: routes 1-5 active, 6 NOROESTE inactive.
class TstFrmPesquisasTransporte : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Reads the text of one named field from each row of the dialog's cdsPesquisar, in row order;
    // with no rows it returns an empty list. It takes the base TfrmPadraoPesquisar so both dialogs
    // can share it.
    static QStringList coluna(const TfrmPadraoPesquisar &dialogo, const QString &nome)
    {
        QStringList valores;
        for (int i = 0; i < dialogo.cdsPesquisar->rowCount(); ++i)
            valores << dialogo.cdsPesquisar->Valor(i, nome).toString();
        return valores;
    }

private Q_SLOTS:
    void init() { PrepararBanco(); }
    void cleanup() { Liberar(); }

    void rotasDeTodosOsStatus()
    {
        TfrmRotaPesquisar dialogo;
        dialogo.show();
        // Waiting for activation keeps the typing and key clicks that follow going to this dialog.
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Pesquisar Rotas"));
        PesquisarNoDialogo(dialogo, QStringLiteral("Nome"), QStringLiteral("NOR"));
        // A name fragment anywhere in the name; the inactive route is listed with its status.
        QCOMPARE(coluna(dialogo, QStringLiteral("nmRota")), (QStringList{"NORDESTE", "NOROESTE"}));
        const QStringList status = coluna(dialogo, QStringLiteral("nmRotaStatus"));
        // Only the two status texts are compared with each other, so this holds whatever the
        // active and inactive names are, as long as they differ.
        QVERIFY(status[0] != status[1]);
        QCOMPARE(TitulosVisiveis(dialogo.dbgPesquisar), (QStringList{"Código", "Rota", "Status"}));
        SalvarImagem(&dialogo, QStringLiteral("frmrotapesquisar"));

        // Enter on the grid chooses the current row; the caller reads cdRota.
        dialogo.dbgPesquisar->setFocus();
        // Row 1 is NOROESTE by the comparison above, so Enter there must yield cdRota 6, the
        // inactive route.
        dialogo.dbgPesquisar->setCurrentIndex(dialogo.cdsPesquisar->index(1, 0));
        QTest::keyClick(dialogo.dbgPesquisar, Qt::Key_Return);
        QCOMPARE(dialogo.result(), int(QDialog::Accepted));
        QCOMPARE(dialogo.ValorSelecionado(QStringLiteral("cdRota")).toInt(), 6);
    }

    void clienteDigitadoEmMaiusculas()
    {
        TfrmClientePesquisar dialogo;
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Pesquisar Clientes"));
        PesquisarNoDialogo(dialogo, QStringLiteral("Nome"), QStringLiteral("padaria"));
        // The lowercase fragment comes back as PADARIA: the search field upper-cases what is
        // typed.
        QCOMPARE(dialogo.edtPesquisar->text(), QStringLiteral("PADARIA"));
        const QStringList nomes = coluna(dialogo, QStringLiteral("nmCliente"));
        QVERIFY(nomes.contains(QStringLiteral("PADARIA PAO DOURADO")));
        QVERIFY(nomes.contains(QStringLiteral("PADARIA E CONFEITARIA TRIGO BOM")));
        // Every row, not only the two named ones, must hold the fragment, so no unrelated customer
        // can slip into the result.
        for (const QString &nome : nomes)
            QVERIFY2(nome.contains(QStringLiteral("PADARIA")), qPrintable(nome));
        QCOMPARE(TitulosVisiveis(dialogo.dbgPesquisar), (QStringList{"Código", "Cliente"}));
        SalvarImagem(&dialogo, QStringLiteral("frmclientepesquisar"));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmPesquisasTransporte)
#include "tst_frmpesquisastransporte.moc"
