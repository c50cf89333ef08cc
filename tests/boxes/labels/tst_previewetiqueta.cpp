#include "boxes/labels/previewetiqueta.h"
#include "leitorcodigobarras.h"

#include <QTemporaryDir>
#include <QTest>

// The label preview carries a bar code that a reader takes for the code text, drawn at the
// size the ZPL II printer prints it.
class TstPreviewEtiqueta : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codigoDeBarrasLegivel_data()
    {
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("7") << qint64(7) << "000000007";
        QTest::newRow("0") << qint64(0) << "000000000";
        QTest::newRow("dez dígitos") << qint64(1234567890) << "1234567890";
    }

    void codigoDeBarrasLegivel()
    {
        QFETCH(qint64, codigo);
        QFETCH(QString, texto);
        if (!ZbarimgDisponivel())
            QSKIP("zbarimg ausente: instale zbar-tools (scripts/test o instala).");

        const QImage imagem = DesenharEtiquetaCaixa(codigo);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString arquivo = dir.filePath(QStringLiteral("etiqueta.png"));
        QVERIFY(imagem.save(arquivo));
        QCOMPARE(LerCodigosBarras(arquivo), QStringList{texto});
    }

    // The printer's Code 128 of nine characters in subset B is 134 modules (start, nine
    // characters, check digit, stop with its final bar); at two dots a module the bars span 268
    // dots from x 100, and 160 dots down from y 80.
    void barrasNaPosicaoDaEtiquetaZpl()
    {
        const QImage imagem = DesenharEtiquetaCaixa(1234);
        const int linha = 150; // across the bars, between y 80 and 240
        int primeira = -1, ultima = -1;
        for (int x = 80; x < imagem.width(); ++x) { // "Vexo WMS" stands left of x 80
            if (qGray(imagem.pixel(x, linha)) < 128) {
                if (primeira < 0)
                    primeira = x;
                ultima = x;
            }
        }
        QCOMPARE(primeira, 100);
        QCOMPARE(ultima, 100 + 268 - 1);
        QCOMPARE(qGray(imagem.pixel(primeira, 79)), 255);
        QVERIFY(qGray(imagem.pixel(primeira, 80)) < 128);
        QVERIFY(qGray(imagem.pixel(primeira, 239)) < 128);
    }
};

QTEST_MAIN(TstPreviewEtiqueta)
#include "tst_previewetiqueta.moc"
