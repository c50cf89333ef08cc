#include "app/criadordemo.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "data/dmprincipal.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "ui/servicomensagemqt.h"
#include "util/diretorioprograma.h"
#include "util/plataforma.h"
#include "util/relogiosistema.h"
#include "util/versao.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStyleFactory>
#include <QTextStream>

namespace {

// "vexo-expedicao --criar-demo DIR": a demonstration installation in DIR.
int criarDemo(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    const QString diretorio = QCoreApplication::arguments().value(2);
    if (diretorio.isEmpty()) {
        QTextStream(stderr) << "Uso: vexo-expedicao --criar-demo PASTA\n";
        return 2;
    }
    try {
        TCriadorDemo::Criar(diretorio);
    } catch (const ErroVexo &erro) {
        QTextStream(stderr) << erro.Mensagem() << '\n';
        return 1;
    }
    const QString dir = QDir(diretorio).absolutePath();
    saida << "Banco de demonstração criado em " << dir << '/' << TCriadorDemo::NomeBanco << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && QByteArray(argv[1]) == "--criar-demo")
        return criarDemo(argc, argv);

    QApplication app(argc, argv);
    // A Brazilian program: dates, times and numbers in the Brazilian formats.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication::setApplicationName(NomeAplicacao());
    QApplication::setApplicationDisplayName(TituloAplicacao());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    TServicoMensagemQt mensagens;
    TRelogioSistema relogio;
    TInicializacao inicio(mensagens, relogio);
    if (!inicio.Executar(QApplication::arguments().mid(1), ProcessoEmDepuracao()))
        return TInicializacao::CodigoSaidaInterrompida;

    QTextStream(stdout) << "Banco de dados: " << inicio.dm()->DescricaoBanco() << '\n'
                        << "Log: " << TLoggerSingleton::ObterInstancia().LogFilePath() << '\n'
                        << "Configuração: " << DiretorioPrograma() << "VexoWMS.ini" << Qt::endl;

    TfrmPrincipal principal(*inicio.dm());
    principal.showMaximized();
    return QApplication::exec();
}
