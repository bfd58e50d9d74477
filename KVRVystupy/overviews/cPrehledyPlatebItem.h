#pragma once
// A row of the payments overview: what is still to be paid of the row's prescriptions as well.
#include "KVRVystupy/overviews/cPrehledRadek.h"

class cPrehledyPlatebItem : public cPrehledRadek {
public:
    vb::Currency KUhrade() const { return m_KUhrade; }
    void setKUhrade(vb::Currency value) { m_KUhrade = value; }

private:
    vb::Currency m_KUhrade;
};
