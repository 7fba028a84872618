// Trapped regions: a read that meets damaged data throws qzarsave_error_t
// (fundal.h), and the region that asked to trap it catches it. A region is
// written as
//
//     qzario_set_lecturas_trapables();
//     uint32_t estado = 0;
//     ContextoTrapable_t* contexto = trapable_nousar_try_catch_INI(0, &estado);
//     try {
//         ... reads ...
//     } catch (const qzarsave_error_t& fallo) {
//         if (trapable_nousar_ChequeaExcepcion(contexto, &fallo) != CIERTO)
//             throw;
//         trapable_nousar_try_catch_ERROR(contexto);
//         qzario_cierra_ficheros_abierto_en_contexto_trapable();
//     }
//     trapable_nousar_try_catch_END(&contexto, 0, estado);
//     qzario_reset_lecturas_trapables();
//
// Regions nest; only the innermost open one traps.
#pragma once

#include "fundal.h"
#include "vk_types.h"

struct ContextoTrapable_t;

/// Opens a region and gives its context; `*estado` receives the nesting
/// depth before it, which trapable_nousar_try_catch_END checks.
ContextoTrapable_t* trapable_nousar_try_catch_INI(uint32_t reservado, uint32_t* estado);
/// 1 when the region traps the fault: it is the innermost open region,
/// trappable reads are on and a fault is given. Anything else passes on.
qzbool trapable_nousar_ChequeaExcepcion(ContextoTrapable_t* contexto, const qzarsave_error_t* fallo);
/// Records that the region caught a fault.
void trapable_nousar_try_catch_ERROR(ContextoTrapable_t* contexto);
/// 1 when the region caught a fault.
qzbool trapable_nousar_hubo_error(ContextoTrapable_t* contexto);
/// Closes the region, frees the context and clears the pointer. A region
/// closed out of order, or an `estado` that is not the one its opening gave,
/// is an internal error.
void trapable_nousar_try_catch_END(ContextoTrapable_t** contexto, uint32_t reservado, uint32_t estado);
