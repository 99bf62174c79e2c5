#pragma once

class Gear4ElectrifiedWire;

/// What an electrified wire needs of an enemy walking into it: whether a wire holds it already,
/// and to be stopped against this wire. An enemy that is stopped with `attack` strikes the wire
/// (`Gear4ElectrifiedWire::hurt`) once a second until `isWireDead`, then walks on.
class WireStoppable {
public:
    virtual ~WireStoppable() = default;
    virtual bool isWireStopped() const = 0;
    virtual void stop_running(Gear4ElectrifiedWire* wire, bool attack) = 0;
};
