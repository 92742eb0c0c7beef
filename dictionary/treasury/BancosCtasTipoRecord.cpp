/*
 * Gives the account types three definitions that share a table and a record class and differ in
 * name, prefix and buffer. Generic code reaches a buffer through the definition's lambda, and a
 * new record through its create function.
 */
#include "dictionary/treasury/BancosCtasTipoRecord.h"

namespace kantova::dictionary {

const data::FileDecl BANCOS_CTAS_TIPO{
    .name = "BANCOS_CTAS_TIPO",
    .prefix = "BCT",
    .table = "BANCOS_CTAS_TIPO",
    .buffer = []() -> data::Record& { return BCT; },
    .create = data::makeRecord<BancosCtasTipoRecord>,
};

const data::FileDecl BANCOS_CTAS_TIPO2{
    .name = "BANCOS_CTAS_TIPO2",
    .prefix = "BCT2",
    .table = "BANCOS_CTAS_TIPO",
    .buffer = []() -> data::Record& { return BCT2; },
    .create = data::makeRecord<BancosCtasTipoRecord>,
    .secondOf = &BANCOS_CTAS_TIPO,
};

// Points at the main definition, not at BANCOS_CTAS_TIPO2, so both extra definitions lead to it in
// one step.
const data::FileDecl BANCOS_CTAS_TIPO3{
    .name = "BANCOS_CTAS_TIPO3",
    .prefix = "BCT3",
    .table = "BANCOS_CTAS_TIPO",
    .buffer = []() -> data::Record& { return BCT3; },
    .create = data::makeRecord<BancosCtasTipoRecord>,
    .secondOf = &BANCOS_CTAS_TIPO,
};

thread_local BancosCtasTipoRecord BCT{BANCOS_CTAS_TIPO};
thread_local BancosCtasTipoRecord BCT2{BANCOS_CTAS_TIPO2};
thread_local BancosCtasTipoRecord BCT3{BANCOS_CTAS_TIPO3};

}  // namespace kantova::dictionary
