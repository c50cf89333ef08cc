/*
 * Checks FormatarValor, which renders a QVariant through a display format string, under a
 * Brazilian Portuguese default locale. The cases cover number patterns, date patterns applied to
 * dates held as text or as QDateTime, and values returned unchanged. A second test checks
 * PartesDataHora, which splits a value into date and time, and EhNumero.
 */
#include "util/formatovalor.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTest>
#include <QTime>

// A value as the grids, the report layout and the exports show it.
class TstFormatoValor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void formatoDeExibicao_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("esperado");
        // In these patterns "," asks for thousands grouping and "." for decimal places; the locale
        // writes them as "." and ",".
        QTest::newRow("milhar") << QVariant(1234567) << "#,##0" << "1.234.567";
        QTest::newRow("duas casas") << QVariant(1234.5) << "#,##0.00" << "1.234,50";
        QTest::newRow("sem milhar") << QVariant(0.125) << "0.000" << "0,125";
        QTest::newRow("inteiro sem formato") << QVariant(123456) << "" << "123456";
        // A real with no format is shown grouped with no decimals, so 1234.6 gives 1.235, while an
        // integer with no format is written plainly.
        QTest::newRow("real sem formato") << QVariant(1234.6) << "" << "1.235";
        // In date patterns "mm" is the month and "nn" the minutes. Text in year-month-day order,
        // with a space or a T before the time, is read as a date, and a six-digit fraction is cut
        // to milliseconds.
        QTest::newRow("data em texto do SQLite") << QVariant("2024-01-31 14:05:09.123") << "dd/mm/yyyy hh:nn"
                                                 << "31/01/2024 14:05";
        QTest::newRow("data em texto com T e segundos") << QVariant("2024-01-31T23:59:58") << "dd/mm/yyyy hh:nn:ss"
                                                        << "31/01/2024 23:59:58";
        QTest::newRow("dia em texto") << QVariant("2024-02-29") << "dd/mm/yyyy hh:nn" << "29/02/2024 00:00";
        QTest::newRow("fração de seis casas") << QVariant("2024-01-31 14:05:09.123456") << "dd/mm/yyyy hh:nn:ss.zzz"
                                              << "31/01/2024 14:05:09.123";
        QTest::newRow("texto com zona, pelo leitor do Qt") << QVariant("2024-01-31T14:05:09Z") << "dd/mm/yyyy hh:nn"
                                                           << "31/01/2024 14:05";
        // Text that only looks like a date, such as 29 February in a non-leap year, comes back as
        // it was, as does text in another order.
        QTest::newRow("dia que não existe fica como veio") << QVariant("2023-02-29 10:00") << "dd/mm/yyyy"
                                                           << "2023-02-29 10:00";
        QTest::newRow("texto que não é data") << QVariant("12/2024") << "dd/mm/yyyy" << "12/2024";
        // With no format, a QDateTime at midnight shows only the date; any other time is shown
        // with seconds.
        QTest::newRow("data") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(0, 0))) << "" << "31/01/2024";
        QTest::newRow("data e hora") << QVariant(QDateTime(QDate(2024, 1, 31), QTime(8, 0, 1))) << ""
                                     << "31/01/2024 08:00:01";
        QTest::newRow("nulo") << QVariant() << "#,##0" << "";
    }

    void formatoDeExibicao()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, formato);
        QTEST(FormatarValor(valor, formato), "esperado");
    }

    // The date and time a value holds, as the wall clock reads them; numbers by the type they
    // are held in.
    void partesDataHoraEhNumero()
    {
        QDate data;
        QTime hora;
        // Surrounding spaces are ignored, and a time without seconds reads as zero seconds; a
        // QDate alone gives midnight.
        QVERIFY(PartesDataHora(QStringLiteral(" 2024-01-31 14:05 "), data, hora));
        QCOMPARE(data, QDate(2024, 1, 31));
        QCOMPARE(hora, QTime(14, 5));
        QVERIFY(PartesDataHora(QDate(2024, 2, 29), data, hora));
        QCOMPARE(hora, QTime(0, 0));
        QVERIFY(!PartesDataHora(QVariant(), data, hora));
        QVERIFY(!PartesDataHora(QStringLiteral("31/01/2024"), data, hora));
        QVERIFY(EhNumero(QVariant(qint64(7))));
        QVERIFY(EhNumero(QVariant(0.5)));
        // A number held as text does not count as a number, and neither does a null variant.
        QVERIFY(!EhNumero(QVariant(QStringLiteral("7"))));
        QVERIFY(!EhNumero(QVariant()));
    }
};

QTEST_GUILESS_MAIN(TstFormatoValor)
#include "tst_formatovalor.moc"
