/*
 * Now is the source's milliseconds plus an offset that advance() grows by whole seconds times
 * 1000.
 */
#include "state/StoreClock.h"

#include <QDateTime>

StoreClock::StoreClock() : m_source([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

void StoreClock::setSource(Source source) { m_source = std::move(source); }

qint64 StoreClock::nowMs() const { return m_source() + m_offsetMs; }

void StoreClock::advance(qint64 seconds) { m_offsetMs += seconds * 1000; }
