#pragma once

// The program started on a demo installation of its own, as the main window's tests use it:
// the installation in a temporary folder, start-up, the services the windows use answered by
// the test, and the main window with its log-in.

#include "../ui/janelasteste.h"
#include "access/frmlogin.h"
#include "app/criadordemo.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "log/diretorioprograma.h"
#include "log/loggersingleton.h"
#include "relogiofalso.h"
#include "servicomensagemgravador.h"

#include <QLineEdit>
#include <QTemporaryDir>

class ProgramaDemo : public QObject
{
protected:
    QTemporaryDir vlDir;
    ServicoMensagemGravador vlMensagensInicio;
    RelogioFalso vlRelogio;
    std::unique_ptr<TInicializacao> vlInicio;
    GravadorMensagens mensagens;
    ArquivoTeste arquivos;
    SomTeste som;
    UrlTeste url;
    AutorizadorTeste autorizador;
    std::unique_ptr<TfrmPrincipal> vlJanela;

    // The demo created and the program started on it; the boxes of the application's guard
    // are the test's. False when the start-up refused.
    bool iniciarDemo()
    {
        qputenv("VEXO_SENHA_PADRAO", "123");
        TCriadorDemo::Criar(vlDir.path());
        DefinirDiretorioPrograma(vlDir.path());
        TLoggerSingleton::Liberar();
        vlInicio = std::make_unique<TInicializacao>(vlMensagensInicio, vlRelogio);
        if (!vlInicio->Executar({QStringLiteral("-vexo")}, false))
            return false;
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(&mensagens);
        return true;
    }

    void encerrarDemo()
    {
        vlJanela.reset();
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(nullptr);
        vlInicio.reset();
        TLoggerSingleton::Liberar();
        DefinirDiretorioPrograma(QString());
    }

    // The main window on the screen (maximized or at its size), with its login open over it.
    void mostrarPrincipal(bool maximizada)
    {
        vlJanela = std::make_unique<TfrmPrincipal>(*vlInicio->dm(), TServicosJanela{mensagens, arquivos, som, url, autorizador, &vlRelogio});
        if (maximizada) {
            vlJanela->showMaximized();
        } else {
            vlJanela->resize(1280, 800);
            vlJanela->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(vlJanela.get()));
        QTRY_VERIFY(vlJanela->JanelaLogin() && vlJanela->JanelaLogin()->isVisible());
    }

    // The user types his code, Enter, his password and clicks OK; the main window is his.
    void entrarComo(int codigo, const QString &senha)
    {
        TfrmLogin *login = vlJanela->JanelaLogin();
        login->edtCodigo->setFocus();
        QTest::keyClicks(login->edtCodigo, QString::number(codigo));
        QTest::keyClick(login->edtCodigo, Qt::Key_Return);
        QTest::keyClicks(login->edtSenha, senha);
        QTest::mouseClick(login->ImgBtnOk, Qt::LeftButton);
        QTRY_VERIFY(!vlJanela->JanelaLogin());
        vlJanela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(vlJanela.get()));
    }
};
