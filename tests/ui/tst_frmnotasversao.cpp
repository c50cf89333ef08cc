/*
 * Checks the release notes window: it lists thirteen versions, newest first, and opens with none
 * chosen and with the date and notes empty. Choosing a version with the Down key fills its release
 * date and notes made of numbered lines. The first case opens the window twice to prove that a
 * choice made in one instance does not carry over to the next.
 */
#include "app/frmnotasversao.h"
#include "janelasteste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

// The module's release notes, chosen with the keyboard.
class TstFrmNotasVersao : public QObject
{
    Q_OBJECT

    static QStringList versoes(const QComboBox *lista)
    {
        // Collects the item texts in display order, so the whole list compares in one check.
        QStringList textos;
        for (int i = 0; i < lista->count(); ++i)
            textos << lista->itemText(i);
        return textos;
    }

private Q_SLOTS:
    void abertaDuasVezesMostraOMesmoSemEscolha()
    {
        const QStringList esperadas{"3.2.0.4", "3.2.0.3", "3.2.0.2", "3.2.0.1", "3.1.2.0",   "3.1.1.0",  "3.1.0.16",
                                    "3.1.0.3", "3.1.0.2", "3.1.0.1", "3.1.0.0", "3.0.20.50", "3.0.20.49"};
        for (int vez = 0; vez < 2; ++vez) {
            TFrmNotasVersao notas;
            notas.show();
            QVERIFY(QTest::qWaitForWindowExposed(&notas));
            QCOMPARE(notas.windowTitle(), QStringLiteral("Notas da Versão"));
            QCOMPARE(notas.size(), QSize(724, 346));
            QCOMPARE(versoes(notas.CbVersao), esperadas);
            // Index -1: no version is chosen when the window opens.
            QCOMPARE(notas.CbVersao->currentIndex(), -1);
            QCOMPARE(notas.EdtDtLiberacao->text(), QString());
            QCOMPARE(notas.MmNotas->toPlainText(), QString());
            // Chosen in the first showing only: the second starts clean again.
            notas.CbVersao->setFocus();
            // From no selection, one Down picks index 0, the newest version.
            QTest::keyClick(notas.CbVersao, Qt::Key_Down);
            QCOMPARE(notas.EdtDtLiberacao->text(), QStringLiteral("11/01/2021"));
        }
    }

    void escolherVersao_data()
    {
        QTest::addColumn<int>("descidas");
        QTest::addColumn<QString>("versao");
        QTest::addColumn<QString>("data");
        QTest::newRow("a mais nova") << 1 << "3.2.0.4"
                                     << "11/01/2021";
        QTest::newRow("3.2.0.1") << 4 << "3.2.0.1"
                                 << "11/05/2020";
        QTest::newRow("3.1.0.16") << 7 << "3.1.0.16"
                                  << "05/08/2019";
        QTest::newRow("a mais antiga") << 13 << "3.0.20.49"
                                       << "01/01/2018";
    }

    void escolherVersao()
    {
        QFETCH(int, descidas);
        QFETCH(QString, versao);
        QFETCH(QString, data);
        TFrmNotasVersao notas;
        notas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notas));
        notas.CbVersao->setFocus();
        for (int i = 0; i < descidas; ++i)
            QTest::keyClick(notas.CbVersao, Qt::Key_Down);
        QCOMPARE(notas.CbVersao->currentText(), versao);
        QCOMPARE(notas.EdtDtLiberacao->text(), data);
        // Numbered items, one a line, each starting with its kind.
        const QStringList itens = notas.MmNotas->toPlainText().split(QLatin1Char('\n'));
        // Two leading spaces, a number, a kind from the fixed set, then text that starts with a
        // non-blank character.
        const QRegularExpression item(
            QStringLiteral("^  (\\d+) - (Melhoria|BUG|Correção|Novidade|Implementação): \\S.*$"));
        for (int i = 0; i < itens.size(); ++i) {
            const QRegularExpressionMatch encontrado = item.match(itens[i]);
            QVERIFY2(encontrado.hasMatch(), qPrintable(itens[i]));
            // Each number must equal the line's position plus one, so the items run 1, 2, 3 with
            // no gap or repeat.
            QCOMPARE(encontrado.captured(1).toInt(), i + 1);
        }
        if (descidas == 4)
            QVERIFY(SalvarImagem(&notas, QStringLiteral("frmnotasversao")));
    }
};

VEXO_TESTE_JANELA(TstFrmNotasVersao)
#include "tst_frmnotasversao.moc"
