#pragma once
// The engine's result panels as probe lines, shared by the commands that run it.
#include <string>

#include "engine/lohn_zustand.h"
#include "probe.h"

namespace probe {

enum class Panelumfang {
  Alle,            // every panel the driver and the windows read
  OhnePauschalen,  // without the flat tax, other deductions and the tax ratio
};

// NAME= (the panel's number) and caption.NAME= (its Geldtext) per panel, in
// the order of the engine window; `vorsatz` stands before every name.
void ErgebnisfelderAusgeben(const mv::engine::Rechenergebnis& r, Output& out, Panelumfang umfang,
                            const std::string& vorsatz = "");

}  // namespace probe
