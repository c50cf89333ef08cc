#include "access/frmusuariovalidar.h"
#include "app/criadordemo.h"
#include "app/frmprincipal.h"
#include "app/inicializacao.h"
#include "data/dialeto.h"
#include "data/dmprincipal.h"
#include "data/geradoresquema.h"
#include "log/diretorioprograma.h"
#include "log/errovexo.h"
#include "log/loggersingleton.h"
#include "ui/aplicacaovexo.h"
#include "ui/estilovexo.h"
#include "ui/frmaguarde.h"
#include "ui/servicoarquivoqt.h"
#include "ui/servicomensagemjanelaqt.h"
#include "ui/servicosomqt.h"
#include "ui/servicourlqt.h"
#include "util/configuracao.h"
#include "util/plataforma.h"
#include "util/relogiosistema.h"
#include "util/versao.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTextStream>

namespace {

// "vexo-expedicao --criar-demo DIR [--volumes N]": a demonstration installation in DIR, with a
// large warehouse of N more volumes when asked.
int criarDemo(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream saida(stdout);
    const QStringList argumentos = QCoreApplication::arguments();
    const QString diretorio = argumentos.value(2);
    qint64 volumes = 0;
    if (argumentos.value(3) == QLatin1String("--volumes"))
        volumes = argumentos.value(4).toLongLong();
    if (diretorio.isEmpty() || volumes < 0 || (argumentos.size() > 3 && volumes == 0)) {
        QTextStream(stderr) << "Uso: vexo-expedicao --criar-demo PASTA [--volumes N]\n";
        return 2;
    }
    QString credenciais;
    try {
        credenciais = TCriadorDemo::Criar(diretorio, volumes);
    } catch (const ErroVexo &erro) {
        QTextStream(stderr) << erro.Mensagem() << '\n';
        return 1;
    }
    const QString dir = QDir(diretorio).absolutePath();
    saida << "Banco de demonstração criado em " << dir << '/' << TCriadorDemo::CaminhoBanco << '\n';
    // Shown this once: the passwords are kept nowhere else, and the users change them.
    saida << credenciais;
    return 0;
}

// "vexo-expedicao --gerar-esquema BANCO PASTA [--demo]": the schema the program creates on a
// database (sqlite, postgresql or sqlserver) written into PASTA/schema.sql, and its demo rows into
// PASTA/demo.sql when asked. The SQL Server schema is kept in db/sqlserver for the database
// administrators, who run it with sqlcmd.
int gerarEsquema(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    const bool comDemo = argumentos.value(4) == QLatin1String("--demo");
    if (argumentos.size() != (comDemo ? 5 : 4)) {
        QTextStream(stderr) << "Uso: vexo-expedicao --gerar-esquema sqlite|postgresql|sqlserver PASTA [--demo]\n";
        return 2;
    }
    try {
        const std::unique_ptr<Dialeto> dialeto = Dialeto::PelaPasta(argumentos.at(2));
        TGeradorEsquema(*dialeto).Gravar(argumentos.at(3), comDemo);
    } catch (const ErroVexo &erro) {
        QTextStream(stderr) << erro.Mensagem() << '\n';
        return 1;
    }
    QTextStream(stdout) << "Esquema " << argumentos.at(2) << " gravado em " << QDir(argumentos.at(3)).absolutePath()
                        << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    FixarFusoHorarioDoSistema();
    // The log's threshold is the one VexoWMS.ini gives.
    TConfiguracao::LigarAoLog();
    if (argc >= 2 && QByteArray(argv[1]) == "--criar-demo")
        return criarDemo(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "--gerar-esquema")
        return gerarEsquema(argc, argv);

    // The application object is the guard that shows in the standard error box whatever a window
    // raises, so that no error leaves the event loop.
    TAplicacaoVexo app(argc, argv);
    // A Brazilian program: dates, times and numbers in the Brazilian formats.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication::setApplicationName(NomeAplicacao());
    QApplication::setApplicationDisplayName(TituloAplicacao());
    AplicarEstiloVexo(app);

    TServicoMensagemJanelaQt mensagens;
    app.DefinirMensagens(&mensagens);
    TRelogioSistema relogio;
    TInicializacao inicio(mensagens, relogio);
    if (!inicio.Executar(QApplication::arguments().mid(1), ProcessoEmDepuracao()))
        return TInicializacao::CodigoSaidaInterrompida;

    // While a connection lost during work is opened again, the operator sees the wait window
    // (painted at once: the attempt holds the event loop for up to a few seconds).
    std::unique_ptr<TfrmAguarde> aguardeReconexao;
    inicio.dm()->AvisoReconexao = [&aguardeReconexao](bool comecando) {
        if (!comecando) {
            aguardeReconexao.reset();
            return;
        }
        aguardeReconexao = std::make_unique<TfrmAguarde>();
        aguardeReconexao->show();
        aguardeReconexao->repaint();
    };

    QTextStream(stdout) << "Banco de dados: " << inicio.dm()->DescricaoBanco() << '\n'
                        << "Log: " << TLoggerSingleton::ObterInstancia().LogFilePath() << '\n'
                        << "Configuração: " << DiretorioPrograma() << "VexoWMS.ini" << Qt::endl;

    TServicoArquivoQt arquivos;
    TServicoSomQt som;
    TServicoUrlQt url;
    TAutorizadorJanela autorizador;
    TfrmPrincipal principal(*inicio.dm(), TServicosJanela{mensagens, arquivos, som, url, autorizador, &relogio});
    principal.showMaximized();
    return QApplication::exec();
}
