#pragma once

#include <QString>

// What a load takes of its truck: the load's volume (m³) and weight (kg) against the truck's
// usable volume and capacity. A truck figure of 0 is unknown, and nothing exceeds it.
struct TOcupacaoCaminhao
{
    double VolumeCarga = 0;
    double PesoCarga = 0;
    double VolumeCaminhao = 0;
    double CapacidadeCaminhao = 0;

    bool VolumeExcedido() const { return VolumeCaminhao > 0 && VolumeCaminhao < VolumeCarga; }
    bool PesoExcedido() const { return CapacidadeCaminhao > 0 && CapacidadeCaminhao < PesoCarga; }
    bool Excedida() const { return VolumeExcedido() || PesoExcedido(); }
    // Why the load does not fit, the volume named first; empty when it fits.
    QString Motivo() const;
};
