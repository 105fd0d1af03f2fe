#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

#include "LocalStore.h"
#include "local-store/StoreClient.h"

// A store with the shipped data and its state in memory, listening on loopback, and a client of it.
class ShippedStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        store = LocalStore::create(LocalStore::shippedDataFolder(), &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_NE(store->listen(0), 0);
        client = std::make_unique<StoreClient>(store->origin());
    }

    std::unique_ptr<LocalStore> store;
    std::unique_ptr<StoreClient> client;
};

// The same, with the state in a temporary folder that outlives a restart of the store (start()).
class KeptStoreTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // (Re)starts the store on the kept state, or on a new one with `reset`; `dataDir` may hold another
    // catalogue.
    void start(bool reset = false, const QString &dataDir = LocalStore::shippedDataFolder())
    {
        client.reset();
        store.reset();
        QString error;
        store = LocalStore::create({dataDir, stateDir.path(), reset, secrets::HashCost::Minimum}, &error);
        ASSERT_TRUE(store) << error.toStdString();
        ASSERT_NE(store->listen(0), 0);
        client = std::make_unique<StoreClient>(store->origin());
    }

    QTemporaryDir stateDir;
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<StoreClient> client;
};
