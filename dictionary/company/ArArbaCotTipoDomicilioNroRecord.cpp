/*
 * Binds the AR_ARBA_COT_TIPO_DOMICILIO_NRO table to its record class and defines AACRDN, the
 * buffer its lambda returns, with a separate instance for each thread.
 */
#include "dictionary/company/ArArbaCotTipoDomicilioNroRecord.h"

namespace kantova::company {

const data::FileDecl AR_ARBA_COT_TIPO_DOMICILIO_NRO{
    .name = "AR_ARBA_COT_TIPO_DOMICILIO_NRO",
    .prefix = "AACRDN",
    .table = "AR_ARBA_COT_TIPO_DOMICILIO_NRO",
    .buffer = []() -> data::Record& { return AACRDN; },
    .create = data::makeRecord<ArArbaCotTipoDomicilioNroRecord>,
};

thread_local ArArbaCotTipoDomicilioNroRecord AACRDN{AR_ARBA_COT_TIPO_DOMICILIO_NRO};

}  // namespace kantova::company
