#include "janelasteste.h"
#include "ui/relatorio/servicoimpressaoqt.h"
#include "ui/servicoarquivoqt.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

// The application object speaks Portuguese for Qt too: the texts of Qt's own dialogs and menus
// come from Qt's Brazilian Portuguese translations, loaded when the application starts.
class TstAplicacaoVexo : public QObject
{
    Q_OBJECT

    // The texts of a menu's entries, without their shortcuts.
    static QStringList textos(const QMenu *menu)
    {
        QStringList lista;
        for (const QAction *acao : menu->actions()) {
            if (!acao->isSeparator())
                lista << acao->text().section(QLatin1Char('\t'), 0, 0);
        }
        return lista;
    }

private Q_SLOTS:
    // Texts of the file, print and message dialogs and of the edit fields, as Qt looks them up.
    void textosDoQt_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("traduzido");
        QTest::newRow("desfazer") << "QLineEdit" << "&Undo" << "&Desfazer";
        QTest::newRow("selecionar tudo") << "QLineEdit" << "Select All" << "Selecionar tudo";
        QTest::newRow("salvar") << "QFileDialog" << "&Save" << "&Salvar";
        QTest::newRow("nome do arquivo") << "QFileDialog" << "File &name:" << "&Nome do arquivo:";
        QTest::newRow("imprimir") << "QPrintDialog" << "Print" << "Imprimir";
        QTest::newRow("cancelar") << "QPlatformTheme" << "Cancel" << "Cancelar";
    }

    void textosDoQt()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, original);
        QTEST(QCoreApplication::translate(contexto.toLatin1().constData(), original.toLatin1().constData()), "traduzido");
    }

    // A right click on a field opens its menu in Portuguese.
    void menuDoCampo()
    {
        QLineEdit campo;
        campo.setText(QStringLiteral("5000001"));
        campo.show();
        QVERIFY(QTest::qWaitForWindowActive(&campo));
        const QPoint ponto = campo.rect().center();
        QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, campo.mapToGlobal(ponto));
        QCoreApplication::sendEvent(&campo, &clique);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(textos(menu), (QStringList{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                                            "Selecionar tudo"}));
        menu->close();
    }

    // The program's save dialog (exporting a list): its captions and buttons, while it is open.
    void dialogoDeSalvar()
    {
        TServicoArquivoQt arquivos;
        QStringList botoes;
        QStringList rotulos;
        QTimer::singleShot(0, this, [&] {
            auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            for (const QPushButton *botao : dialogo->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
                botoes << botao->text();
            for (const QLabel *rotulo : dialogo->findChildren<QLabel *>()) {
                if (rotulo->isVisibleTo(dialogo) && !rotulo->text().isEmpty())
                    rotulos << rotulo->text();
            }
            SalvarImagem(dialogo, QStringLiteral("dialogo-salvar"));
            dialogo->reject();
        });
        QCOMPARE(arquivos.SalvarArquivo(QStringLiteral("Exportar Relatório"), QStringLiteral("Planilha Excel|*.xls"),
                                        QStringLiteral("xls")),
                 QString());
        botoes.sort();
        QCOMPARE(botoes, (QStringList{"&Salvar", "Cancelar"}));
        for (const QString &rotulo : {QStringLiteral("Procurar em:"), QStringLiteral("&Nome do arquivo:")})
            QVERIFY2(rotulos.contains(rotulo), qPrintable(rotulos.join(QStringLiteral(" | "))));
    }

    // The program's print dialog (printing a report): its buttons and captions, while it is open.
    void dialogoDeImprimir()
    {
        TServicoImpressaoQt impressao;
        QPrinter impressora;
        QStringList textos;
        QTimer::singleShot(0, this, [&] {
            QWidget *dialogo = QApplication::activeModalWidget();
            if (!dialogo)
                return;
            for (const QPushButton *botao : dialogo->findChildren<QPushButton *>()) {
                if (botao->isVisibleTo(dialogo))
                    textos << botao->text();
            }
            for (const QLabel *rotulo : dialogo->findChildren<QLabel *>()) {
                if (rotulo->isVisibleTo(dialogo))
                    textos << rotulo->text();
            }
            SalvarImagem(dialogo, QStringLiteral("dialogo-imprimir"));
            QMetaObject::invokeMethod(dialogo, "reject");
        });
        QVERIFY(!impressao.EscolherImpressora(impressora, 3, nullptr));
        for (const QString &texto : {QStringLiteral("&Imprimir"), QStringLiteral("Cancelar"), QStringLiteral("&Nome:")})
            QVERIFY2(textos.contains(texto), qPrintable(textos.join(QStringLiteral(" | "))));
    }
};

VEXO_TESTE_JANELA(TstAplicacaoVexo)
#include "tst_aplicacaovexo.moc"
