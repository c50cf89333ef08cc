/*
 * Tests three widget helpers under Brazilian formats: a tick column drawn by TDelegateCheck over a
 * RowSetModel, date conversion from a masked field by ConverterDataEdit, and a numeric key filter
 * on a line edit. Each test builds and shows its own widget and waits for it to be exposed before
 * grabbing pixels or sending keys. The tick column is checked on the pixels actually painted, not
 * on the model's data.
 */
#include "log/errovexo.h"
#include "ui/converteredit.h"
#include "ui/delegatecheck.h"
#include "ui/rowsetmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

class TstComponentes : public QObject
{
    Q_OBJECT

    // Whether the cell shows the green of the tick, or the dark border of the box.
    static bool temCor(const QImage &imagem, const QRect &celula, bool verde)
    {
        // Scans every pixel of the rectangle and stops at the first match, so an empty rectangle
        // gives false.
        for (int y = celula.top(); y <= celula.bottom(); ++y) {
            for (int x = celula.left(); x <= celula.right(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                if (verde && c.green() > 100 && c.red() < 90 && c.blue() < 110)
                    return true;
                if (!verde && c.red() < 110 && c.green() < 100 && c.blue() > 80 && c.blue() < 140)
                    return true;
            }
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void colunaDeMarcacao()
    {
        RowSet rs;
        rs.AdicionarColuna({QStringLiteral("Ativo"), QMetaType(QMetaType::Int), QStringLiteral("Ativo")});
        rs.AdicionarLinha({0});
        rs.AdicionarLinha({1});
        rs.AdicionarLinha({5});
        RowSetModel modelo;
        modelo.DefinirColunasMarcacao({QStringLiteral("Ativo")});
        modelo.DefinirRowSet(rs);
        QTableView grade;
        grade.setModel(&modelo);
        grade.setItemDelegateForColumn(0, new TDelegateCheck(&grade));
        grade.resize(200, 150);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        // The viewport is grabbed because visualRect returns rectangles in the viewport's
        // coordinates.
        const QImage imagem = grade.viewport()->grab().toImage();
        const QRect celulas[3] = {grade.visualRect(modelo.index(0, 0)), grade.visualRect(modelo.index(1, 0)),
                                  grade.visualRect(modelo.index(2, 0))};
        // Value 0 draws only the box's border, 1 draws both border and green tick, and 5 draws
        // neither.
        QVERIFY(temCor(imagem, celulas[0], false));
        QVERIFY(!temCor(imagem, celulas[0], true));
        QVERIFY(temCor(imagem, celulas[1], false));
        QVERIFY(temCor(imagem, celulas[1], true));
        QVERIFY(!temCor(imagem, celulas[2], false));
        QVERIFY(!temCor(imagem, celulas[2], true));
    }

    void dataInvalidaVoltaOFoco()
    {
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *data = new QLineEdit(&janela);
        auto *outro = new QPushButton(QStringLiteral("OK"), &janela);
        layout->addWidget(data);
        layout->addWidget(outro);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // The window is made active so that the setFocus calls below take effect.
        QApplication::setActiveWindow(&janela);

        data->setInputMask(QStringLiteral("99/99/9999;_"));
        data->setFocus();
        // The mask adds the slashes, so these digits fill the field as 31/01/2024.
        QTest::keyClicks(data, QStringLiteral("31012024"));
        QCOMPARE(ConverterDataEdit(data, QStringLiteral("Data Inicial")), QDate(2024, 1, 31));

        data->clear();
        // This leaves 32/13 with the year blank, and focus moves to the button before converting.
        QTest::keyClicks(data, QStringLiteral("3213"));
        outro->setFocus();
        try {
            ConverterDataEdit(data, QStringLiteral("Data Inicial"));
            QFAIL("a data deveria ser recusada");
        } catch (const ErroVexo &erro) {
            QCOMPARE(erro.Mensagem(), QStringLiteral("Data Inicial inválida!"));
        }
        // The refused date must put the focus back on the field it came from.
        QVERIFY(data->hasFocus());
    }

    void campoNumericoIgnoraOutrasTeclas()
    {
        QLineEdit codigo;
        InstalarFiltroNumerico(&codigo);
        codigo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&codigo));
        // Letters, the minus sign and the space are dropped, and Backspace must still get through.
        QTest::keyClicks(&codigo, QStringLiteral("12a-3 4"));
        QCOMPARE(codigo.text(), QStringLiteral("1234"));
        QTest::keyClick(&codigo, Qt::Key_Backspace);
        QCOMPARE(codigo.text(), QStringLiteral("123"));
    }
};

QTEST_MAIN(TstComponentes)
#include "tst_componentes.moc"
