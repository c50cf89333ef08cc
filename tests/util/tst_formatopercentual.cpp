/*
 * Checks the total labels of the checking and loading monitors and the percentage formatter behind
 * them. One data-driven test feeds done and total counts to TextoConferenciaTotal or
 * TextoCarregamentoTotal; the others check the loading label's empty result and
 * FormatarPercentual's single rounding.
 */
#include "util/formatopercentual.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// The monitors' total labels in their two shapes, written with the workstation's separators.
class TstFormatoPercentual : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void rotulos_data()
    {
        QTest::addColumn<bool>("carregamento");
        QTest::addColumn<double>("feitos");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("texto");
        // A total under one unit (0 or 0.5) gives a bare "0" with no percent sign. From one unit
        // on, done ÷ total × 100 is shown with two decimals, so 1 of 3 gives 33,33% and 2 of 3
        // gives 66,67%.
        QTest::newRow("conferência sem unidades") << false << 0.0 << 0.0 << "Conferência Total: 0";
        QTest::newRow("conferência com menos de uma unidade") << false << 0.0 << 0.5 << "Conferência Total: 0";
        QTest::newRow("conferência nada conferido") << false << 0.0 << 40.0 << "Conferência Total: 0,00%";
        QTest::newRow("conferência um terço") << false << 1.0 << 3.0 << "Conferência Total: 33,33%";
        QTest::newRow("conferência dois terços") << false << 2.0 << 3.0 << "Conferência Total: 66,67%";
        QTest::newRow("conferência completa") << false << 1234.0 << 1234.0 << "Conferência Total: 100,00%";
        // More checked than counted (the checked units of a pending volume under another
        // sector): the label shows what it is, with the thousands separator.
        QTest::newRow("conferência acima de mil por cento") << false << 12345.678 << 1.0 << "Conferência Total: 1.234.567,80%";
        QTest::newRow("carregamento um terço") << true << 1.0 << 3.0 << "Carregamento Total: 33,33%";
        // 99996 of 100000 is 99.996%, which rounds to 100,00%. In the row below, 12345.678 of 100
        // is 12345.678%, shown as 12.346,00%: the loading label keeps five significant digits,
        // while the checking row above keeps every digit of 1.234.567,80%.
        QTest::newRow("carregamento quase tudo") << true << 99996.0 << 100000.0 << "Carregamento Total: 100,00%";
        QTest::newRow("carregamento completo") << true << 7.0 << 7.0 << "Carregamento Total: 100,00%";
        QTest::newRow("carregamento cinco algarismos") << true << 12345.678 << 100.0 << "Carregamento Total: 12.346,00%";
        QTest::newRow("carregamento nada") << true << 0.0 << 9.0 << "Carregamento Total: 0,00%";
    }

    void rotulos()
    {
        QFETCH(bool, carregamento);
        QFETCH(double, feitos);
        QFETCH(double, total);
        QFETCH(QString, texto);
        // The loading text is optional; value_or turns an absent value into an empty string, which
        // then fails the comparison.
        QCOMPARE(carregamento ? TextoCarregamentoTotal(feitos, total).value_or(QString()) : TextoConferenciaTotal(feitos, total),
                 texto);
    }

    // Without volumes the loading label keeps what it said.
    void carregamentoSemVolumes() { QVERIFY(!TextoCarregamentoTotal(0, 0).has_value()); }

    // One rounding to the digits allowed, not two in a row.
    void arredondaUmaVez_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("significativos");
        QTest::addColumn<QString>("texto");
        // Rounded once to two places, 66.6649999 is 66.66; rounding first to 66.665 and then again
        // would give 66.67. A count of 0 significant digits leaves the two decimals as the only
        // limit.
        QTest::newRow("duas casas") << 66.6649999 << 0 << "66,66";
        QTest::newRow("cinco algarismos, duas casas") << 66.6649999 << 5 << "66,66";
        // Five significant digits take 1234.5678 to 1234.6, which is still written with two
        // decimal places, as 1.234,60.
        QTest::newRow("cinco algarismos cortam as casas") << 1234.5678 << 5 << "1.234,60";
        QTest::newRow("negativo") << -2.345 << 5 << "-2,35";
        QTest::newRow("zero") << 0.0 << 5 << "0,00";
    }

    void arredondaUmaVez()
    {
        QFETCH(double, valor);
        QFETCH(int, significativos);
        QFETCH(QString, texto);
        QCOMPARE(FormatarPercentual(valor, 2, significativos), texto);
    }
};

QTEST_GUILESS_MAIN(TstFormatoPercentual)
#include "tst_formatopercentual.moc"
