/*
 * Runs TServicoArquivoQt's save dialog against a SQLite test database. It checks that showing the
 * dialog in the database's folder leaves another process's SQLite locks alone, and that the
 * database's own files are refused as export targets. The first test starts this same executable
 * again with --estacao, so main runs estacao instead of the tests. The parent then drives that
 * child through one-word commands on its standard input and waits for a one-line reply to each,
 * counting the child's POSIX locks from /proc/locks before and after the dialog. Dialogs are
 * driven from zero-delay timers queued before SalvarArquivo, because that call blocks in the
 * dialog's modal loop, and the timers fire inside that loop.
 */
#include "../outbound/apoiosaida.h"
#include "bancoteste.h"
#include "data/dmprincipal.h"
#include "log/diretorioprograma.h"
#include "outbound/saidavolume.h"
#include "ui/servicoarquivoqt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace apoiosaida;

namespace {

// The save dialog on the screen: the user goes to a folder and waits until the dialog has listed
// it, with its icons and types, as it is drawn.
QFileDialog *dialogoAberto()
{
    // Null when no modal widget is active or when it is not a QFileDialog.
    return qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
}

// True once the dialog's QFileSystemModel reports a non-empty type for the named file, within 10
// s. That type appears only after the model has fetched the entry's details. The further 300 ms
// lets the rest of the listing be drawn, and the result is false when the dialog has no file
// system model.
bool irParaAPasta(QFileDialog *dialogo, const QString &pasta, const QString &arquivoListado)
{
    dialogo->setDirectory(pasta);
    auto *modelo = dialogo->findChild<QFileSystemModel *>();
    if (!modelo)
        return false;
    const QString caminho = QDir(pasta).filePath(arquivoListado);
    const bool listado = QTest::qWaitFor([&] { return !modelo->type(modelo->index(caminho)).isEmpty(); }, 10000);
    QTest::qWait(300);
    return listado;
}

// A workstation: the program's connections to the SQLite database of DIR, run by the test
// process line by line on its standard input ("dialogo", "registrar <volume>").
int estacao(const QString &diretorio)
{
    // Set before TdmPrincipal connects, so the connection opens the database under DIR.
    DefinirDiretorioPrograma(diretorio);
    TdmPrincipal dm;
    dm.Conectar();
    // The folder holding the database file, where the dialog is then sent.
    const QString pastaBanco = QFileInfo(dm.cntPrincipal().databaseName()).absolutePath();
    QFile entrada, saida;
    entrada.open(stdin, QIODevice::ReadOnly);
    saida.open(stdout, QIODevice::WriteOnly);
    auto responder = [&](const char *texto) {
        saida.write(texto);
        saida.write("\n");
        saida.flush();
    };
    // Sent once connected, so the parent counts locks only after the database is open.
    responder("conectado");
    for (;;) {
        // Blocks until the parent writes a line. At end of input the line is empty, matches no
        // command, and the loop returns 0.
        const QStringList pedido = QString::fromUtf8(entrada.readLine()).trimmed().split(QLatin1Char(' '));
        if (pedido.value(0) == QLatin1String("dialogo")) {
            // Queued before SalvarArquivo so that it runs inside the dialog's modal loop. It waits
            // until the write-ahead log file has been listed, then rejects the dialog so that
            // SalvarArquivo returns.
            QTimer::singleShot(0, [&] {
                QFileDialog *dialogo = dialogoAberto();
                if (dialogo) {
                    irParaAPasta(dialogo, pastaBanco, QStringLiteral("teste.sqlite-wal"));
                    dialogo->reject();
                }
            });
            TServicoArquivoQt().SalvarArquivo(QStringLiteral("Exportar Relatório"), QStringLiteral("Arquivo PDF|*.pdf"),
                                              QStringLiteral("pdf"));
            // Sent only after the dialog has closed, so the parent's second lock count sees the
            // state the dialog left.
            responder("pronto");
        } else if (pedido.value(0) == QLatin1String("registrar")) {
            THistorico h = historico();
            // Registers the volume for expedition through this process's connection; the test
            // later expects its status to have moved from 6 to 7.
            TSaidaVolume::PegarVolume(pedido.value(1))->RegistrarEmExpedicao(h);
            responder("registrado");
        } else {
            return 0;
        }
    }
}

// The POSIX locks a process holds (Linux lists them in /proc/locks).
int travasDoProcesso(qint64 pid)
{
    // Returns -1 when the file cannot be read, which fails the test's check for more than zero
    // locks.
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    int travas = 0;
    for (const QByteArray &linha : locks.readAll().split('\n')) {
        // A line of /proc/locks reads like "1: POSIX ADVISORY WRITE 1234 08:01:5678 0 EOF", so
        // field 1 is the lock kind and field 4 the owning process id.
        const QList<QByteArray> campos = linha.simplified().split(' ');
        if (campos.value(1) == "POSIX" && campos.value(4).toLongLong() == pid)
            ++travas;
    }
    return travas;
}

} // namespace

class TstServicoArquivoQt : public QObject
{
    Q_OBJECT

    QString lerLinha(QProcess &processo)
    {
        // After 30 s without a line it returns "(nada) " plus the child's standard error, so the
        // failed comparison shows what the child printed.
        if (!processo.canReadLine() && !QTest::qWaitFor([&] { return processo.canReadLine(); }, 30000))
            return QStringLiteral("(nada) ") + QString::fromUtf8(processo.readAllStandardError());
        return QString::fromUtf8(processo.readLine()).trimmed();
    }

private Q_SLOTS:
    // A workstation shows the save dialog on the database's folder; another program then reads
    // the database and closes it, the workstation registers a scan, and its process is killed.
    // The scan is in the database: the dialog read none of SQLite's files, so the workstation kept
    // its locks, the reader did not think itself alone and left the write-ahead log in place.
    void dialogoNaPastaDoBancoNaoPerdeGravacoes()
    {
        BancoTeste banco(TipoBancoTeste::Sqlite);
        const QString arquivoBanco = banco.Diretorio() + QStringLiteral("teste.sqlite");
        qint64 volume = 0;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("escolha"));
            db.setDatabaseName(arquivoBanco);
            QVERIFY(db.open());
            // Picks the lowest volume in status 6. The query and handle live in this block so they
            // are gone before removeDatabase.
            QSqlQuery q(QStringLiteral("SELECT MIN(cdVolume) FROM tbSaidaVolume WHERE cdVolumeStatus = 6"), db);
            QVERIFY(q.next());
            volume = q.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("escolha"));
        QVERIFY(volume > 0);

        QProcess estacao;
        estacao.setProcessChannelMode(QProcess::SeparateChannels);
        // QCoreApplication::applicationFilePath is this test binary, and main turns it into a
        // workstation because of --estacao.
        estacao.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--estacao"), banco.Diretorio()});
        QVERIFY(estacao.waitForStarted());
        QCOMPARE(lerLinha(estacao), QStringLiteral("conectado"));
        // Baseline count taken after the child has reported "conectado", while its connection is
        // open.
        const int travasAntes = travasDoProcesso(estacao.processId());
        QVERIFY2(travasAntes > 0, "a estação não tem travas do SQLite");

        estacao.write("dialogo\n");
        QCOMPARE(lerLinha(estacao), QStringLiteral("pronto"));
        // The dialog's listing of the folder must leave the child holding as many locks as before.
        QCOMPARE(travasDoProcesso(estacao.processId()), travasAntes);

        {
            QSqlDatabase fora = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fora"));
            fora.setDatabaseName(arquivoBanco);
            QVERIFY(fora.open());
            QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM tbSaidaVolume"), fora);
            QVERIFY(q.next());
            fora.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fora"));

        estacao.write(QStringLiteral("registrar %1\n").arg(volume).toUtf8());
        QCOMPARE(lerLinha(estacao), QStringLiteral("registrado"));
        // Killed with no clean shutdown, so the registration can only be found through what the
        // child already wrote to the database files.
        estacao.kill();
        QVERIFY(estacao.waitForFinished());

        QSqlDatabase depois = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("depois"));
        depois.setDatabaseName(arquivoBanco);
        QVERIFY(depois.open());
        {
            QSqlQuery q(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = %1").arg(volume), depois);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 7);
        }
        depois.close();
        // The handle is emptied before removeDatabase, so no QSqlDatabase still refers to the
        // connection.
        depois = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("depois"));
    }

    // Typed as the name of an export, the database's own file (or its log) is refused and the
    // dialog stays open; the database is left as it was.
    void bancoRecusadoComoDestino_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::newRow("o banco") << "teste.sqlite";
        QTest::newRow("o log do banco") << "teste.sqlite-wal";
    }

    void bancoRecusadoComoDestino()
    {
        QFETCH(QString, nome);
        BancoTeste banco(TipoBancoTeste::Sqlite);
        // Connects in this process, so the database file and its write-ahead log exist in the
        // folder the dialog shows.
        banco.Conectar();
        const QString arquivoBanco = banco.Diretorio() + QStringLiteral("teste.sqlite");
        const qint64 tamanho = QFileInfo(arquivoBanco).size();
        QString recusa;
        bool seguiuAberto = false;
        // The outer timer runs inside the save dialog's loop. The inner one is queued before
        // Return is pressed, because the refusal box opens modally while the key is handled; it
        // fires in the box's loop, records the text and accepts it. Only then does keyClick
        // return, when the dialog's visibility is read before it is rejected.
        QTimer::singleShot(0, this, [&] {
            QFileDialog *dialogo = dialogoAberto();
            QVERIFY(dialogo);
            QVERIFY(irParaAPasta(dialogo, banco.Diretorio(), QStringLiteral("teste.sqlite")));
            auto *campo = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(campo);
            campo->clear();
            QTest::keyClicks(campo, nome);
            QTimer::singleShot(0, this, [&] {
                auto *caixa = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (caixa) {
                    recusa = caixa->text();
                    caixa->accept();
                }
            });
            QTest::keyClick(campo, Qt::Key_Return);
            seguiuAberto = dialogo->isVisible();
            dialogo->reject();
        });
        // An all-files filter and no default suffix, so the typed name reaches the check exactly
        // as typed.
        const QString escolhido = TServicoArquivoQt().SalvarArquivo(QStringLiteral("Exportar Relatório"),
                                                                   QStringLiteral("Todos|*"), QString());
        // The dialog was rejected after the refusal, so nothing was chosen.
        QCOMPARE(escolhido, QString());
        QVERIFY(seguiuAberto);
        QCOMPARE(recusa, QStringLiteral("O arquivo %1 é o Banco de Dados do programa e não pode ser substituído.\n"
                                        "Escolha outro nome.")
                             .arg(nome));
        // Same size and a readable user table: the refused name left the database untouched.
        QCOMPARE(QFileInfo(arquivoBanco).size(), tamanho);
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbUsuario")) > 0, true);
    }
};

// A QApplication is created in both roles, because the workstation also opens the file dialog.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Child mode needs the flag and a directory; any other command line runs the tests.
    if (argc >= 3 && qstrcmp(argv[1], "--estacao") == 0)
        return estacao(QString::fromLocal8Bit(argv[2]));
    TstServicoArquivoQt teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_servicoarquivoqt.moc"
