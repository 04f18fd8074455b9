package com.example.hello;

public final class Hello {
    public static void main(String[] args) {
        System.out.println("Hello from a Corvane launcher");
    }
}
