/*
 * Checks the wait window: once shown it has its title, size and label, and a 500 ms timer that
 * spells the label out one letter per tick. The second case stops the timer and calls the tick
 * handler directly, so the sequence of texts is fixed and can be compared exactly.
 */
#include "ui/frmaguarde.h"
#include "janelasteste.h"

#include <QLabel>
#include <QTimer>

// The wait window and its animation.
class TstFrmAguarde : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void criada()
    {
        TfrmAguarde aguarde;
        aguarde.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aguarde));
        QCOMPARE(aguarde.windowTitle(), QStringLiteral("Processando..."));
        QCOMPARE(aguarde.size(), QSize(264, 85));
        QCOMPARE(aguarde.lblAguarde->text(), QStringLiteral("Aguarde..."));
        QVERIFY(aguarde.Timer1->isActive());
        QCOMPARE(aguarde.Timer1->interval(), 500);
        // The timer spells the word while the event loop runs.
        QTRY_COMPARE_WITH_TIMEOUT(aguarde.lblAguarde->text(), QStringLiteral("A"), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(aguarde.lblAguarde->text(), QStringLiteral("AG"), 2000);
    }

    void soletraEPoeAPalavraDeNovo()
    {
        TfrmAguarde aguarde;
        // Stopping the timer before showing keeps the event loop from adding ticks of its own, so
        // each of the ten direct Timer1Timer calls is exactly one step.
        aguarde.Timer1->stop();
        aguarde.show();
        QVERIFY(QTest::qWaitForWindowExposed(&aguarde));
        QStringList passos;
        for (int i = 0; i < 10; ++i) {
            aguarde.Timer1Timer();
            passos << aguarde.lblAguarde->text();
            if (passos.last() == QStringLiteral("AGUARDE..."))
                QVERIFY(SalvarImagem(&aguarde, QStringLiteral("frmaguarde")));
        }
        // Eight calls reach "AGUARDE..." and the ninth starts over from "A", so ten calls end at
        // "AG"; the image is saved on the full word.
        QCOMPARE(passos,
                 (QStringList{"A", "AG", "AGU", "AGUA", "AGUAR", "AGUARD", "AGUARDE", "AGUARDE...", "A", "AG"}));
    }
};

VEXO_TESTE_JANELA(TstFrmAguarde)
#include "tst_frmaguarde.moc"
