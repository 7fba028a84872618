// IPv4 address entry: an edit bound to the caller's address text, and a
// drop-down of this computer's own addresses.
//
// An address is four pieces of 0 to 255 separated by points, written without
// leading zeros, signs or blanks ("192.168.1.10"); the empty text stands for
// none.
#pragma once

#include "vormika/vormika.h"

/// The edit "comp_ip", 15 characters wide, bound to the caller's ANSI text
/// *`ip` (an address or empty; replaced through the base allocator on
/// accept). OK is refused while the edit holds no address: silently when it
/// is empty, with a message otherwise.
VORMIKA_API Componente_t* pnlcomip_edit_ip(char** ip);
/// The same over a wide text.
VORMIKA_API Componente_t* pnlcomip_edit_ip_u(WCHAR** ip);
/// The drop-down "ips_maquina" of this computer's IPv4 addresses, with
/// *`ip_seleccionada` (an address or empty) chosen when it is one of them and
/// the first otherwise. On accept the caller's text (made by the base text
/// library) is replaced by a copy of the chosen address; with no address to
/// choose from it is left as it was.
VORMIKA_API Componente_t* pnlcomip_dame_cajasel_ips_maquina(char** ip_seleccionada);
