#include "app/frmsobre.h"
#include "janelasteste.h"
#include "ui/imagensvexo.h"
#include "util/versao.h"

#include <QDate>
#include <QLabel>
#include <QPainter>

// The about box, and a sheet of the house's pictures for a person to look at.
class TstFrmSobre : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mostraModuloVersaoEAnoAtual()
    {
        TfrmSobre sobre;
        sobre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sobre));
        QCOMPARE(sobre.windowTitle(), QStringLiteral("Sobre"));
        // The dialog has to fit in 450 by 500 pixels. A dialog that grows past that fails the
        // test, even when every label is correct.
        QVERIFY(sobre.width() <= 450 && sobre.height() <= 500);
        QCOMPARE(sobre.Label3->text(), QStringLiteral("Quelt"));
        QCOMPARE(sobre.lblModulo->text(), QStringLiteral("Expedicao"));
        QCOMPARE(sobre.lblVersao->text(), VersaoExe());
        QVERIFY(sobre.lblDireitos->text().contains(QStringLiteral("-%1 ").arg(QDate::currentDate().year())));
        QVERIFY(SalvarImagem(&sobre, QStringLiteral("frmsobre")));
    }

    void escSoltoFecha()
    {
        TfrmSobre sobre;
        sobre.show();
        QVERIFY(QTest::qWaitForWindowActive(&sobre));
        QTest::keyPress(&sobre, Qt::Key_Escape);
        // Pressing Escape alone leaves the dialog open.
        QVERIFY(sobre.isVisible());
        QTest::keyRelease(&sobre, Qt::Key_Escape);
        // Only the key release closes it.
        QVERIFY(!sobre.isVisible());
        QCOMPARE(sobre.result(), int(QDialog::Rejected));
    }

    // The logo on the main window's purple, and the toolbar icons in their three states:
    // at rest, under the pointer, disabled.
    void imagensDaCasa()
    {
        QPixmap folha(600, 360);
        folha.fill(CorVexo::RoxoVexo);
        QPainter p(&folha);
        p.drawPixmap(24, 10, ImagemLogo());
        p.fillRect(0, 220, 600, 140, QColor(221, 226, 233));
        QList<QIcon> icones;
        // The icon list holds every shortcut icon first and then the three buttons, so it has
        // QuantidadeAtalhos plus 3 entries.
        for (int i = 0; i < QuantidadeAtalhos; ++i)
            icones << IconeAtalho(TAtalhos(i));
        for (const auto botao : {TBotaoPrincipal::Login, TBotaoPrincipal::Contato, TBotaoPrincipal::Sair})
            icones << IconeBotao(botao);
        const QIcon::Mode modos[] = {QIcon::Normal, QIcon::Active, QIcon::Disabled};
        // Draws one row per icon mode, 42 pixels apart, with icons 52 pixels apart. For example,
        // icon 3 in the Disabled row is drawn at x 176, y 316.
        for (int linha = 0; linha < 3; ++linha) {
            for (int i = 0; i < icones.size(); ++i)
                p.drawPixmap(20 + i * 52, 232 + linha * 42, icones[i].pixmap(32, modos[linha]));
        }
        p.drawPixmap(540, 232, ImagemAguarde(48));
        p.end();
        QVERIFY(SalvarImagem(folha, QStringLiteral("imagens")));
    }
};

VEXO_TESTE_JANELA(TstFrmSobre)
#include "tst_frmsobre.moc"
