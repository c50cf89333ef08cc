/*
 * Exercises RowSetModel on the fixture row sets from linhasteste: hidden columns and titles,
 * column lookup that ignores case, edits announced through LinhaAlterada and ColunasAlteradas,
 * replacement of one record's rows by SubstituirLinhas, tick columns and colour callbacks. Each
 * test loads rows with DefinirRowSet, edits them through AlterarRowSet followed by a notification
 * call, and reads them back through the Qt model API or through Valor, Localizar and
 * LinhasComValor. The fixture holds one BancoTeste of the kind given to its constructor. It is
 * opened in initTestCase after the default locale is set, and released in cleanupTestCase.
 */
#include "linhasteste.h"
#include "data/dmprincipal.h"
#include "testebancos.h"
#include "ui/rowsetmodel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QLocale>
#include <QSignalSpy>

// The grids' source model. Every model here runs under QAbstractItemModelTester (a broken
// contract of Qt's models stops the test at once) while it is loaded, changed and reloaded.
class TstRowSetModel : public QObject
{
    Q_OBJECT

public:
    explicit TstRowSetModel(TipoBancoTeste tipo) : vlTipo(tipo) {}

private:
    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;

    static RowSet modulos() { return linhasteste::Modulos(); }

    static RowSet saidas() { return linhasteste::Saidas(); }

    // Lists the cdSaida of every row in model order, so a test can check both which records remain
    // and where appended rows went.
    static QList<qint64> codigos(const RowSetModel &modelo)
    {
        QList<qint64> lista;
        for (int i = 0; i < modelo.rowCount(); ++i)
            lista.append(modelo.Valor(i, QStringLiteral("cdSaida")).toLongLong());
        return lista;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Set before any model is built, so values formatted by the models do not depend on the
        // machine's locale.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    void cleanupTestCase() { vlBanco.reset(); }

    void modeloMostraColunasVisiveisComTitulos()
    {
        RowSet rs = modulos();
        rs.Coluna(QStringLiteral("qtNada")).visivel = false;
        rs.Coluna(QStringLiteral("NomeModulo")).rotulo = QStringLiteral("Módulo");
        RowSetModel modelo;
        QAbstractItemModelTester vigia(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(rs);
        // The module fixture has four columns; with qtNada hidden the model shows three, and all
        // eight rows.
        QCOMPARE(modelo.rowCount(), 8);
        QCOMPARE(modelo.columnCount(), 3);
        QCOMPARE(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Módulo"));
        QCOMPARE(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("Recebimento"));
        // A hidden column has no model column, so the lookup gives -1 even though the name matches
        // apart from case; "VERSAO" finds Versao at model column 2 because the lookup ignores
        // case.
        QCOMPARE(modelo.ColunaDoModelo(QStringLiteral("qtnada")), -1);
        QCOMPARE(modelo.ColunaDoModelo(QStringLiteral("VERSAO")), 2);

        // AlterarRowSet hands out the rows for writing, and LinhaAlterada then announces the
        // edited row, so the new text is read back at model column 2.
        modelo.AlterarRowSet().DefinirValor(7, QStringLiteral("Versao"), QStringLiteral("9.9.9.9"));
        modelo.LinhaAlterada(7);
        QCOMPARE(modelo.data(modelo.index(7, 2)).toString(), QStringLiteral("9.9.9.9"));

        // A column shown again, then other rows with fewer columns, then none.
        modelo.AlterarRowSet().Coluna(QStringLiteral("qtNada")).visivel = true;
        // After the visibility flag is switched on, ColunasAlteradas lets the model rebuild its
        // columns, from 3 back to 4.
        modelo.ColunasAlteradas();
        QCOMPARE(modelo.columnCount(), 4);
        // Loading a row set of another shape (6 columns, 4 rows) and then an empty one (0 by 0)
        // must pass the tester's checks on each reset.
        modelo.DefinirRowSet(saidas());
        QCOMPARE(modelo.columnCount(), 6);
        QCOMPARE(modelo.rowCount(), 4);
        modelo.DefinirRowSet(RowSet());
        QCOMPARE(modelo.rowCount(), 0);
        QCOMPARE(modelo.columnCount(), 0);
    }

    // A refresh of one record that lacks a column of the grid changes nothing.
    void atualizacaoSemColunaNaoMexeNoModelo()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigia(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        RowSet incompleta;
        incompleta.AdicionarColuna({QStringLiteral("cdSaida"), QMetaType(QMetaType::LongLong)});
        // Only cdSaida = 2 is given, so the replacement row lacks nmCliente and the other grid
        // columns.
        incompleta.AdicionarLinha({2});
        QSignalSpy inicio(&modelo, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy fim(&modelo, &QAbstractItemModel::modelReset);

        QVERIFY_THROWS_EXCEPTION(ErroVexo, modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 2, incompleta));

        // Whatever reset was begun before the exception was also ended, and record 2 keeps its row
        // 1 and its values.
        QCOMPARE(inicio.size(), fim.size());
        QCOMPARE(modelo.rowCount(), 4);
        QCOMPARE(modelo.Localizar(QStringLiteral("cdSaida"), 2), 1);
        QCOMPARE(modelo.Valor(1, QStringLiteral("nmCliente")).toString(), QStringLiteral("BRUNO"));
    }

    // One record refreshed: its rows change in place, the ones left over go, new ones come at
    // the end; never a reset.
    void substituirLinhas()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigia(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        modelo.DefinirRowSet(saidas());
        QSignalSpy recargas(&modelo, &QAbstractItemModel::modelReset);
        RowSet novas = saidas();
        // Record 3 gets a single row whose second value, qtVolumes, becomes 4 at its row 2.
        novas.Linhas() = {{3, 4, 2, 20, 1, QStringLiteral("O'HARA")}};
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 3, novas);
        QCOMPARE(modelo.Valor(2, QStringLiteral("qtVolumes")).toInt(), 4);
        novas.Linhas().clear();
        // An empty replacement removes record 2's rows, shifting records 3 and 4 up.
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 2, novas);
        QCOMPARE(codigos(modelo), (QList<qint64>{1, 3, 4}));
        novas.Linhas() = {{9, 1, 0, 30, 0, QStringLiteral("EVA")}, {9, 2, 0, 30, 0, QStringLiteral("EVA")}};
        // Record 9 is absent from the model, so both of its rows are appended after the last row.
        modelo.SubstituirLinhas(QStringLiteral("cdSaida"), 9, novas);
        QCOMPARE(codigos(modelo), (QList<qint64>{1, 3, 4, 9, 9}));
        QCOMPARE(modelo.LinhasComValor(QStringLiteral("cdSaida"), 9), (QList<int>{3, 4}));
        QCOMPARE(recargas.size(), 0);
    }

    // Ticks by Qt::CheckStateRole, colours by Qt::BackgroundRole, under the tester.
    void marcacaoECores()
    {
        RowSetModel modelo;
        QAbstractItemModelTester vigia(&modelo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Tick columns are named before the rows are loaded and are resolved by name when
        // DefinirRowSet builds the columns.
        modelo.DefinirColunasMarcacao({QStringLiteral("Ativo")});
        modelo.DefinirRowSet(saidas());
        const int ativo = modelo.ColunaDoModelo(QStringLiteral("Ativo"));
        QVERIFY(modelo.ColunaMarcacao(ativo));
        QVERIFY(modelo.setData(modelo.index(1, ativo), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(!modelo.setData(modelo.index(3, ativo), Qt::Checked, Qt::CheckStateRole)); // NULL: no tick
        // Clears the tick on all four rows; the data read back is Qt::Unchecked.
        modelo.Marcar(QStringLiteral("Ativo"), {0, 1, 2, 3}, false);
        QCOMPARE(modelo.data(modelo.index(0, ativo), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // The row callback gets the row set and row index; an invalid QColor means no colour, and
        // data() then returns an empty QVariant, as row 0 shows.
        modelo.DefinirCorLinha([](const RowSet &linhas, int linha) {
            return linhas.Inteiro(linha, QStringLiteral("cdRota")) == 20 ? QColor(Qt::yellow) : QColor();
        });
        // The cell callback compares the column against the row set's own index of qtVolumes, so
        // only that cell of a row with more than 4 volumes turns red.
        modelo.DefinirCorCelula([](const RowSet &linhas, int linha, int coluna) {
            const bool volumes = coluna == linhas.IndiceColuna(QStringLiteral("qtVolumes"));
            return volumes && linhas.Inteiro(linha, QStringLiteral("qtVolumes")) > 4 ? QColor(Qt::red) : QColor();
        });
        QCOMPARE(modelo.data(modelo.index(0, 0), Qt::BackgroundRole), QVariant());
        QCOMPARE(modelo.data(modelo.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        // Row 2 has cdRota 20, so it is yellow, and the model pairs that background with black
        // text.
        QCOMPARE(modelo.data(modelo.index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(modelo.data(modelo.index(3, modelo.ColunaDoModelo(QStringLiteral("qtVolumes"))), Qt::BackgroundRole)
                     .value<QColor>(),
                 QColor(Qt::red));
        // New rows keep the ticks and colours of the columns.
        modelo.DefinirRowSet(saidas());
        QCOMPARE(modelo.data(modelo.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
        // Reloading puts back row 0's stored Ativo value, Checked, while the tick column and both
        // callbacks stay set on the model.
        QCOMPARE(modelo.data(modelo.index(0, ativo), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }
};

VEXO_TESTE_BANCOS(TstRowSetModel)
#include "tst_rowsetmodel.moc"
