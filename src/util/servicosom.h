#pragma once

#include <QString>

// The workstation's sounds, behind an interface so that tests hear what was played.
class IServicoSom
{
public:
    virtual ~IServicoSom() = default;
    // Starts playing a sound file and returns while it plays.
    virtual void TocarArquivo(const QString &caminho) = 0;
    // The system's error sound.
    virtual void SomErro() = 0;
};

// The alert of the warning windows: alerta.wav of the program directory when it exists,
// otherwise the system's error sound.
void TocarAlerta(IServicoSom &som);
