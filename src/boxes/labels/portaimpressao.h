#pragma once

#include <QByteArray>
#include <QString>

// What a label printer's port name means on this (Linux) workstation, and the delivery of a label's
// bytes there, unchanged and in one piece:
//   "LPT1".."LPT9"    the first existing of /dev/usb/lp<n-1> (USB) and /dev/lp<n-1> (parallel);
//   "COM1", "COM2"... the serial device /dev/ttyS<n-1>;
//   "host:porta"      a raw TCP connection (label printers listen on 9100; "[::1]:9100" for IPv6);
//   "CUPS:FILA"       the CUPS queue FILA, printed raw through lp; "CUPS:" the default queue;
//   anything else     a path, opened for writing, created or truncated. A relative path (a
//                     Windows share such as "\\servidor\zebra" is one here) is taken from the
//                     program directory. Devices under /dev are opened, never created.
// The settings window types the port in capitals, so names are read without regard to case, and
// a path that does not exist as typed is looked up folder by folder without regard to case.
class PortaImpressao
{
public:
    enum class Tipo { Invalida, Arquivo, Dispositivo, Tcp, Cups };

    explicit PortaImpressao(const QString &nome);

    Tipo TipoDestino() const { return vlTipo; }
    // The path, the host or the queue; for an invalid name, why it is one.
    QString Destino() const { return vlDestino; }
    quint16 PortaTcp() const { return vlPortaTcp; }

    // Delivers the bytes. False when they did not reach the destination, with the reason (the
    // system's own error text) in erro.
    bool Enviar(const QByteArray &bytes, QString &erro) const;

    // The folder where LPT and COM names are looked up, "/dev/" unless tests point it elsewhere.
    static QString DiretorioDispositivos();
    static void DefinirDiretorioDispositivos(const QString &diretorio);

private:
    void resolverLpt(int numero);
    bool enviarArquivo(const QByteArray &bytes, QString &erro) const;
    bool enviarTcp(const QByteArray &bytes, QString &erro) const;
    bool enviarCups(const QByteArray &bytes, QString &erro) const;

    QString vlNome;
    Tipo vlTipo = Tipo::Invalida;
    QString vlDestino;
    quint16 vlPortaTcp = 0;
};
