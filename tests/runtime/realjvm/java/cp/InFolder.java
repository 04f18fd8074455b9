package cp;

public class InFolder {}
