// Whole files read and written in binary mode.
//
// A file opened for writing ("wb") is saved only when it is closed, as a
// whole, through a temporary file renamed over the old one (a link is
// followed, permissions are kept): a write that fails leaves the old
// contents, and lc_fclose says so.
#pragma once

#include "vk_types.h"

#include <cstddef>

struct FicheroLc_t;

/// Opens `ruta` (ANSI) with mode "rb" or "wb"; null when it cannot be opened,
/// or written (a protected path). Any other mode is an internal error.
FicheroLc_t* f_lc_fopen(const char* ruta, const char* modo);
/// Reads up to `num` elements of `tamanyo` bytes; answers the elements read.
size_t f_lc_fread(void* destino, size_t tamanyo, size_t num, FicheroLc_t* fichero);
/// Adds `num` elements of `tamanyo` bytes to what the file will hold.
size_t f_lc_fwrite(const void* origen, size_t tamanyo, size_t num, FicheroLc_t* fichero);
/// The length in bytes of a file open for reading.
uint32_t qzdir_longitud_fichero_puntero(FicheroLc_t* fichero);
/// Closes the file and clears the pointer. A file open for writing is saved
/// now; 1 when that worked (always 1 for reading).
qzbool lc_fclose(FicheroLc_t** fichero);

// Trappable reads. While they are on, every file opened with f_lc_fopen is
// recorded with the trapped region it was opened in (trapable.h), so that a
// region that caught a read fault can close what its reader left open.
/// Switches trappable reads on; calls nest, each needing its reset.
void qzario_set_lecturas_trapables();
void qzario_reset_lecturas_trapables();
/// 1 while trappable reads are on.
qzbool qzario_lecturas_trapables();
/// Closes the files opened inside the innermost open region that are still
/// open; their handles must not be used again.
void qzario_cierra_ficheros_abierto_en_contexto_trapable();
