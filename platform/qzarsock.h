// Sockets library: what the machine's network interfaces are.
#pragma once

#include "serixa.h"
#include "vk_types.h"

/// A new array (freed with arr_DestruyeCADENA) of this machine's IPv4
/// addresses in dotted form, one per interface that is up, in the system's
/// order, loopback included; empty when there are none.
ArrCADENA qzsocwin_dame_ips_maquina();

/// Seam: from now on the machine answers these `n` addresses (copied;
/// n 0 gives none at all).
void qzsocwin_prueba_define_ips(const char* const* ips, uint32_t n);
/// Seam: the machine's own addresses again.
void qzsocwin_prueba_olvida_ips();
