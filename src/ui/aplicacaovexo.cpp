#include "ui/aplicacaovexo.h"

#include "log/loggersingleton.h"
#include "ui/limiteerros.h"

#include <QLibraryInfo>

TAplicacaoVexo::TAplicacaoVexo(int &argc, char **argv) : QApplication(argc, argv), vlMensagens(&vlCaixas)
{
    // A Brazilian program: Qt's texts in Brazilian Portuguese whatever the workstation's language.
    if (vlTraducaoQt.load(ArquivoTraducaoQt()))
        installTranslator(&vlTraducaoQt);
    else
        LogWarn(QStringLiteral("Traduções do Qt não encontradas (%1): os diálogos do Qt ficam em inglês. "
                               "Instale o pacote qt6-translations-l10n.")
                    .arg(ArquivoTraducaoQt()));
}

QString TAplicacaoVexo::ArquivoTraducaoQt()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pt_BR.qm");
}

void TAplicacaoVexo::DefinirMensagens(IServicoMensagem *mensagens)
{
    vlMensagens = mensagens ? mensagens : &vlCaixas;
    limiteerros::DefinirMensagensDaAplicacao(vlMensagens);
}

bool TAplicacaoVexo::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &erro) {
        // Logged once, under the window the event was for, as the windows' own boundary does.
        mostrarErro(limiteerros::RegistrarErro(erro, receptor));
    }
    return false;
}

void TAplicacaoVexo::mostrarErro(const QString &texto)
{
    // Nothing may leave the guard: a box that fails is reported on the console only.
    try {
        vlMensagens->Erro(texto, QStringLiteral("Erro"));
    } catch (const std::exception &erro) {
        qWarning("%s", erro.what());
    }
}
