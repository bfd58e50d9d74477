/*
 * Gives the data-load event of the prescriptions its number, 1.
 */
#pragma once

enum enmPredpisyEvents {
    enmPredpisyEvent_DataLoad = 1,
};
