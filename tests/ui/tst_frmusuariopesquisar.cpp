/*
 * Drives the user search dialog the way a person would: typing, pressing Enter, clicking headers
 * and clicking rows. The tests run against a test database of the kind chosen at construction.
 * initTestCase connects that database once and sends the application's messages to vlMensagens;
 * cleanupTestCase undoes both in reverse. init builds a new dialog for every test and waits until
 * it is active, so no test sees another test's search, sort or selection. The helpers read results
 * from cdsPesquisar in its current row order and read titles in the header's on-screen order, so
 * after a sort or a column move they report what the screen shows.
 */
#include "janelasteste.h"
#include "ui/frmusuariopesquisar.h"
#include "ui/proxyrowset.h"
#include "ui/rowsetmodel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// The search dialog base through the user search, on the demo users: 1 ADMINISTRADOR,
// 2 MARIA APARECIDA SOUZA, 3 JOAO PEREIRA, 4 PEDRO ALMEIDA (inactive), 5 ANA LIMA, 6 CARLOS SANTOS.
class TstFrmUsuarioPesquisar : public QObject
{
    Q_OBJECT

public:
    // The type is only stored here; initTestCase uses it to build the BancoTeste.
    explicit TstFrmUsuarioPesquisar(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
    std::unique_ptr<TfrmUsuarioPesquisar> vlDialogo;
    GravadorMensagens vlMensagens;

    // Typed into the search text, then Enter twice: to the button, and on it.
    void pesquisar(const QString &texto)
    {
        // Clearing first keeps the previous search from being prefixed to the new text.
        vlDialogo->edtPesquisar->clear();
        vlDialogo->edtPesquisar->setFocus();
        QTest::keyClicks(vlDialogo->edtPesquisar, texto);
        // The first Enter only moves focus to the button. The second Enter goes to whatever widget
        // now has focus, which is what runs the search.
        QTest::keyClick(vlDialogo->edtPesquisar, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QList<int> codigos() const
    {
        QList<int> lista;
        // The loop reads cdUsuario row by row in cdsPesquisar's current order. That order reflects
        // the sort, which is what ordenarPeloTitulo compares.
        for (int i = 0; i < vlDialogo->cdsPesquisar->rowCount(); ++i)
            lista << vlDialogo->cdsPesquisar->Valor(i, QStringLiteral("cdUsuario")).toInt();
        return lista;
    }

    QStringList titulos() const
    {
        const QHeaderView *cabecalho = vlDialogo->dbgPesquisar->horizontalHeader();
        QStringList lista;
        // Each on-screen position is mapped to its logical column, so a moved column is listed
        // where it is shown.
        for (int posicao = 0; posicao < cabecalho->count(); ++posicao) {
            lista << vlDialogo->cdsPesquisar->headerData(cabecalho->logicalIndex(posicao), Qt::Horizontal).toString();
        }
        return lista;
    }

    void clicarTitulo(const QString &titulo)
    {
        QHeaderView *cabecalho = vlDialogo->dbgPesquisar->horizontalHeader();
        // The title's on-screen position is turned into a logical section, and the click lands 6
        // pixels inside that section's left edge at half the header's height.
        const int posicao = int(titulos().indexOf(titulo));
        QVERIFY(posicao >= 0);
        const int logica = cabecalho->logicalIndex(posicao);
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                          QPoint(cabecalho->sectionViewportPosition(logica) + 6, cabecalho->height() / 2));
    }

    void escolherLinhaDoCodigo(int codigo)
    {
        // The code must be among the current results. The row clicked is the one where that code
        // sits now, after any sort.
        const int linha = int(codigos().indexOf(codigo));
        QTableView *grade = vlDialogo->dbgPesquisar;
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                          grade->visualRect(vlDialogo->cdsPesquisar->index(linha, 0)).center());
    }

private Q_SLOTS:
    void initTestCase()
    {
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
        // Routing messages to vlMensagens lets each test check that no message box was raised.
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(&vlMensagens);
    }

    void init()
    {
        // Clearing here keeps one test's messages out of the next test's checks.
        vlMensagens.Limpar();
        vlDialogo = std::make_unique<TfrmUsuarioPesquisar>();
        vlDialogo->show();
        QVERIFY(QTest::qWaitForWindowActive(vlDialogo.get()));
    }

    void cleanup() { vlDialogo.reset(); }

    void cleanupTestCase()
    {
        // Unhooked before the test object and its vlMensagens go away, and before the database is
        // released.
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(nullptr);
        vlBanco.reset();
    }

    void pesquisaPeloNome()
    {
        QCOMPARE(vlDialogo->windowTitle(), QStringLiteral("Pesquisar Usuário"));
        QCOMPARE(vlDialogo->cbbPesquisar->currentText(), QStringLiteral("Nome"));
        QCOMPARE(vlDialogo->lblPesquisar->text(), QStringLiteral("Nome"));

        pesquisar(QStringLiteral("a"));

        // Every name contains an "a", so all six users come back. Sorted by name that is
        // ADMINISTRADOR, ANA, CARLOS, JOAO, MARIA, PEDRO, which gives codes 1, 5, 6, 3, 2, 4.
        QCOMPARE(codigos(), (QList<int>{1, 5, 6, 3, 2, 4})); // by name
        QCOMPARE(vlDialogo->lblTotal->text(), QStringLiteral("Total de registros: 6"));
        // With results, focus moves to the grid.
        QCOMPARE(QApplication::focusWidget(), vlDialogo->dbgPesquisar);
        QCOMPARE(titulos(), (QStringList{QStringLiteral("Código"), QStringLiteral("Usuário"), QStringLiteral("Status"),
                                         QStringLiteral("Perfil")}));
        // The password never reaches the dialog.
        QCOMPARE(vlDialogo->cdsPesquisar->Modelo()->rowSet().IndiceColuna(QStringLiteral("Senha")), -1);

        pesquisar(QStringLiteral("silva lima"));
        QCOMPARE(codigos(), QList<int>());
        QCOMPARE(vlDialogo->lblTotal->text(), QStringLiteral("Total de registros: 0"));
        // With no results, focus stays on the search button.
        QCOMPARE(QApplication::focusWidget(), vlDialogo->btnPesquisar);
        QVERIFY(vlMensagens.mensagens.isEmpty());
    }

    // The dialog opens with the keyboard in the search text: what the person types lands there,
    // and Enter twice searches it.
    void abreComOFocoNoTexto()
    {
        QCOMPARE(QApplication::focusWidget(), vlDialogo->edtPesquisar);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("maria"));
        QCOMPARE(vlDialogo->edtPesquisar->text(), QStringLiteral("maria"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(codigos(), QList<int>{2});
    }

    void pesquisaEmBrancoNaoRoda()
    {
        pesquisar(QStringLiteral("maria"));
        QCOMPARE(codigos(), QList<int>{2});

        // A search of only spaces does not run. The earlier result for "maria" and its total both
        // stay.
        pesquisar(QStringLiteral("   "));
        QCOMPARE(codigos(), QList<int>{2});
        QCOMPARE(vlDialogo->lblTotal->text(), QStringLiteral("Total de registros: 1"));
    }

    void enterNaGradeVaziaNaoFecha()
    {
        // This search returns no rows. Enter, a click and a double click on the empty grid must
        // neither close the dialog nor select a value.
        pesquisar(QStringLiteral("nenhum"));
        vlDialogo->dbgPesquisar->setFocus();
        QTest::keyClick(vlDialogo->dbgPesquisar, Qt::Key_Return);
        QTest::mouseClick(vlDialogo->dbgPesquisar->viewport(), Qt::LeftButton);
        QTest::mouseDClick(vlDialogo->dbgPesquisar->viewport(), Qt::LeftButton);
        QVERIFY(vlDialogo->isVisible());
        QCOMPARE(vlDialogo->ValorSelecionado(QStringLiteral("cdUsuario")), QVariant());
    }

    void escolherLinha_data()
    {
        // Each data row runs escolherLinha once: once accepted with Enter, once with a double
        // click.
        QTest::addColumn<bool>("duploClique");
        QTest::newRow("Enter na grade") << false;
        QTest::newRow("duplo clique") << true;
    }

    void escolherLinha()
    {
        QFETCH(bool, duploClique);
        pesquisar(QStringLiteral("a"));
        escolherLinhaDoCodigo(3);
        QTableView *grade = vlDialogo->dbgPesquisar;
        if (duploClique) {
            // A double click is a click and then the double click, on the same cell.
            const QPoint celula =
                grade->visualRect(vlDialogo->cdsPesquisar->index(vlDialogo->LinhaAtual(), 1)).center();
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);
            QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula);
        } else {
            QTest::keyClick(grade, Qt::Key_Return);
        }
        QVERIFY(!vlDialogo->isVisible());
        QCOMPARE(vlDialogo->result(), int(QDialog::Accepted));
        QCOMPARE(vlDialogo->ValorSelecionado(QStringLiteral("cdUsuario")).toInt(), 3);
    }

    void escFechaComCancelar()
    {
        pesquisar(QStringLiteral("a"));
        escolherLinhaDoCodigo(5);
        QTest::keyClick(vlDialogo->dbgPesquisar, Qt::Key_Escape);
        QVERIFY(!vlDialogo->isVisible());
        QCOMPARE(vlDialogo->result(), int(QDialog::Rejected));
    }

    void ordenarPeloTitulo()
    {
        // Selecting user 3 before sorting lets the last check confirm the selection follows the
        // user rather than the row position.
        pesquisar(QStringLiteral("a"));
        escolherLinhaDoCodigo(3);

        clicarTitulo(QStringLiteral("Código"));
        QCOMPARE(codigos(), (QList<int>{1, 2, 3, 4, 5, 6}));
        // The title clicked last is the first key; the one before breaks the ties.
        clicarTitulo(QStringLiteral("Status"));
        // Status is now the first key and Código breaks ties. The active users keep their code
        // order, and 4, the inactive one, moves to the end.
        QCOMPARE(codigos(), (QList<int>{1, 2, 3, 5, 6, 4}));
        clicarTitulo(QStringLiteral("Perfil"));
        QCOMPARE(codigos(), (QList<int>{1, 5, 6, 3, 4, 2})); // Administrador, Conferente, Operador, Supervisor
        // The chosen user is still the chosen one.
        QCOMPARE(vlDialogo->ValorSelecionado(QStringLiteral("cdUsuario")).toInt(), 3);
    }

    void imagem()
    {
        pesquisar(QStringLiteral("a"));
        // The saved picture shows the search for "a" with user 2's row selected.
        escolherLinhaDoCodigo(2);
        QVERIFY(SalvarImagem(vlDialogo.get(), QStringLiteral("frmusuariopesquisar")));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmUsuarioPesquisar)
#include "tst_frmusuariopesquisar.moc"
