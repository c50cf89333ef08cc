/*
 * Builds a box separation label holding only a code and asks a TImpressora of the chosen model for
 * its bytes through `bytes`, which both tests use. `bytesDaEtiqueta` compares those bytes whole
 * with fixed expectations for DataMax, EPL2 and ZPL II. `zplRenderizadaLeCodigo` writes the ZPL II
 * bytes to a file, has a node script draw them as a PNG, and expects zbarimg to read back exactly
 * the padded code. The render test skips itself when node, zbarimg or the renderer's npm package
 * is missing.
 */
#include "boxes/labels/etiquetacaixaseparacao.h"
#include "boxes/labels/impressora.h"
#include "leitorcodigobarras.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The box label in the three printer languages, byte for byte as the printer receives it, and
// a ZPL II label read back through an independent renderer and bar-code reader.
class TstEtiquetaCaixaSeparacao : public QObject
{
    Q_OBJECT

    static QByteArray bytes(TImpressoraModelo modelo, qint64 codigo)
    {
        // Only the code is set. The printer gets an empty port, which is never opened here because
        // only Bytes is called and nothing is printed.
        TEtiquetaCaixaSeparacao etiqueta;
        etiqueta.Codigo = codigo;
        return TImpressora(modelo, QString()).Bytes(etiqueta);
    }

private Q_SLOTS:
    // Each language gets the same four codes: 7, 1234, 0 and 1234567890. The model travels as an
    // int and is cast back to TImpressoraModelo in bytesDaEtiqueta.
    void bytesDaEtiqueta_data()
    {
        QTest::addColumn<int>("modelo");
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QByteArray>("esperado");

        // The code is padded with zeros to nine digits. Here 7 becomes 000000007, which follows
        // the fixed field 1E1108000150050 in the DataMax line.
        QTest::newRow("DataMax 7") << int(imDataMax) << qint64(7)
                                   << QByteArrayLiteral("\x02L\r\r\n"
                                                        "4911S0100400030P005P005Vexo WMS\r\r\n"
                                                        "1E1108000150050000000007\r\r\n"
                                                        "Q0001\r\r\n"
                                                        "E\r\r\n"
                                                        "\r\n");
        QTest::newRow("DataMax 1234") << int(imDataMax) << qint64(1234)
                                      << QByteArrayLiteral("\x02L\r\r\n"
                                                           "4911S0100400030P005P005Vexo WMS\r\r\n"
                                                           "1E1108000150050000001234\r\r\n"
                                                           "Q0001\r\r\n"
                                                           "E\r\r\n"
                                                           "\r\n");
        // A zero code is still printed, as nine zeros, and is not refused.
        QTest::newRow("DataMax 0") << int(imDataMax) << qint64(0)
                                   << QByteArrayLiteral("\x02L\r\r\n"
                                                        "4911S0100400030P005P005Vexo WMS\r\r\n"
                                                        "1E1108000150050000000000\r\r\n"
                                                        "Q0001\r\r\n"
                                                        "E\r\r\n"
                                                        "\r\n");
        // A ten-digit code keeps all ten digits, so padding only fills up to nine and never cuts.
        // The line becomes 1E1108000150050 followed by 1234567890, one character longer than in
        // the other rows.
        QTest::newRow("DataMax 1234567890") << int(imDataMax) << qint64(1234567890)
                                            << QByteArrayLiteral("\x02L\r\r\n"
                                                                 "4911S0100400030P005P005Vexo WMS\r\r\n"
                                                                 "1E11080001500501234567890\r\r\n"
                                                                 "Q0001\r\r\n"
                                                                 "E\r\r\n"
                                                                 "\r\n");

        // EPL2 uses the same nine-digit padding as DataMax. Like DataMax, its lines end in \r\r\n,
        // and the label closes with one extra \r\n.
        QTest::newRow("EPL2 7") << int(imZebraEPL2) << qint64(7)
                                << QByteArrayLiteral("N\r\r\nB50,50,0,1,2,3,150,B,\"000000007\"\r\r\nP1\r\r\n\r\n");
        QTest::newRow("EPL2 1234") << int(imZebraEPL2) << qint64(1234)
                                   << QByteArrayLiteral("N\r\r\nB50,50,0,1,2,3,150,B,\"000001234\"\r\r\nP1\r\r\n\r\n");
        QTest::newRow("EPL2 0") << int(imZebraEPL2) << qint64(0)
                                << QByteArrayLiteral("N\r\r\nB50,50,0,1,2,3,150,B,\"000000000\"\r\r\nP1\r\r\n\r\n");
        QTest::newRow("EPL2 1234567890") << int(imZebraEPL2) << qint64(1234567890)
                                         << QByteArrayLiteral("N\r\r\nB50,50,0,1,2,3,150,B,\"1234567890\"\r\r\nP1\r\r\n\r\n");

        // ZPL II lines end in a plain \r\n, unlike the other two languages, and the label still
        // closes with an extra \r\n.
        QTest::newRow("ZPL2 7") << int(imZebraZPL2) << qint64(7)
                                << QByteArrayLiteral("^XA\r\n"
                                                     "^MMT\r\n"
                                                     "^FO100,80^BY2^BCN,160,Y,N,N^FD000000007^FS\r\n"
                                                     "^FO40,120^A0B,30,30^FDVexo WMS^FS\r\n"
                                                     "^XZ\r\n"
                                                     "\r\n");
        QTest::newRow("ZPL2 1234") << int(imZebraZPL2) << qint64(1234)
                                   << QByteArrayLiteral("^XA\r\n"
                                                        "^MMT\r\n"
                                                        "^FO100,80^BY2^BCN,160,Y,N,N^FD000001234^FS\r\n"
                                                        "^FO40,120^A0B,30,30^FDVexo WMS^FS\r\n"
                                                        "^XZ\r\n"
                                                        "\r\n");
        QTest::newRow("ZPL2 0") << int(imZebraZPL2) << qint64(0)
                                << QByteArrayLiteral("^XA\r\n"
                                                     "^MMT\r\n"
                                                     "^FO100,80^BY2^BCN,160,Y,N,N^FD000000000^FS\r\n"
                                                     "^FO40,120^A0B,30,30^FDVexo WMS^FS\r\n"
                                                     "^XZ\r\n"
                                                     "\r\n");
        QTest::newRow("ZPL2 1234567890") << int(imZebraZPL2) << qint64(1234567890)
                                         << QByteArrayLiteral("^XA\r\n"
                                                              "^MMT\r\n"
                                                              "^FO100,80^BY2^BCN,160,Y,N,N^FD1234567890^FS\r\n"
                                                              "^FO40,120^A0B,30,30^FDVexo WMS^FS\r\n"
                                                              "^XZ\r\n"
                                                              "\r\n");
    }

    // The whole byte array is compared, so any change in a separator, a field or the padding fails
    // the row.
    void bytesDaEtiqueta()
    {
        QFETCH(int, modelo);
        QFETCH(qint64, codigo);
        QFETCH(QByteArray, esperado);
        QCOMPARE(bytes(TImpressoraModelo(modelo), codigo), esperado);
    }

    // The bytes of the program's ZPL II label, drawn by a renderer of its own and read by a
    // bar-code reader, give back the code text.
    void zplRenderizadaLeCodigo_data()
    {
        // `texto` is what the bar-code reader must return: the padded text, not the number. For
        // example, 1234 is read back as 000001234.
        QTest::addColumn<qint64>("codigo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("1234") << qint64(1234) << "000001234";
        QTest::newRow("dez dígitos") << qint64(1234567890) << "1234567890";
    }

    void zplRenderizadaLeCodigo()
    {
        QFETCH(qint64, codigo);
        QFETCH(QString, texto);
        // Each missing external tool skips the test instead of failing it, since the check depends
        // on programs outside the build.
        const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
        if (node.isEmpty())
            QSKIP("node ausente: instale nodejs (scripts/test o instala).");
        if (!ZbarimgDisponivel())
            QSKIP("zbarimg ausente: instale zbar-tools (scripts/test o instala).");

        // The temporary directory holds both the ZPL file and the PNG, and both are removed when
        // `dir` goes out of scope.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile zpl(dir.filePath(QStringLiteral("etiqueta.zpl")));
        QVERIFY(zpl.open(QIODevice::WriteOnly));
        // The file gets exactly the bytes that bytesDaEtiqueta checks for the ZPL2 rows. The file
        // is closed before the renderer reads it.
        zpl.write(bytes(imZebraZPL2, codigo));
        zpl.close();

        QProcess renderizador;
        // RENDERIZADOR_ZPL is the renderer script's path as a string literal. The script takes the
        // ZPL file and the PNG to write.
        renderizador.start(node, {QStringLiteral(RENDERIZADOR_ZPL), zpl.fileName(), dir.filePath(QStringLiteral("etiqueta.png"))});
        QVERIFY(renderizador.waitForFinished(120000));
        // Exit code 3 means the npm package is missing and skips the test. Any other non-zero code
        // fails it, with the renderer's stderr as the message.
        if (renderizador.exitCode() == 3)
            QSKIP("Pacote npm zpl-renderer-js ausente: scripts/test o instala e define VEXO_NODE_MODULES.");
        QVERIFY2(renderizador.exitCode() == 0, renderizador.readAllStandardError().constData());

        // The reader must return exactly one code equal to `texto`. An empty list, which means
        // nothing was read or zbarimg timed out, fails the comparison.
        QCOMPARE(LerCodigosBarras(dir.filePath(QStringLiteral("etiqueta.png"))), QStringList{texto});
    }
};

// No GUI is needed because everything goes through bytes, files and child processes.
QTEST_GUILESS_MAIN(TstEtiquetaCaixaSeparacao)
#include "tst_etiquetacaixaseparacao.moc"
